#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "game/persistence/CurrencyType.h"
#include "game/persistence/SkinType.h"

#include <glm/vec4.hpp>

#include <string>
#include <utility>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The panel over the chests that shows the visit's best prize from the start: a locked skin (its
// picture and "NEW WEAPON:" or "NEW FORM:", kept in the current language) or a large currency
// prize (its picture and title).
class BestPrize : public engine::Component {
public:
    static constexpr const char* kNewWeaponTerm = "NEW WEAPON:";
    static constexpr const char* kNewFormTerm = "NEW FORM:";

    struct Parts {
        engine::Image* PrizeIcon = nullptr;
        engine::Text* Title = nullptr;
        // The skin's name or the currency amount, under the title.
        engine::Text* Detail = nullptr;
    };
    void SetParts(const Parts& parts);

    // The tint of a currency prize's picture, for coins and for blocks; skins keep their colours.
    glm::vec4 CoinColour{1.0f};
    glm::vec4 BlockColour{1.0f};

    void OnCreated() override;
    void OnDestroyed() override;

    // A skin: the name is shown under the title.
    void SetBestPrize(int id, SkinType skinType, const std::string& prizeIcon, const std::string& skinName = "");
    void SetBestPrize(double value, CurrencyType currencyType, const std::string& prizeIcon, const std::string& title);
    std::pair<int, SkinType> GetBestSkinPrize() const { return {_id, _skinType}; }

    double Value() const { return _value; }
    game::CurrencyType CurrencyType() const { return _currencyType; }
    bool AwardIsSkin() const { return _awardIsSkin; }
    // The picture and the title shown, for the chest that wins the prize.
    const std::string& Icon() const { return _icon; }
    glm::vec4 IconColour() const;
    std::string TitleText() const;

private:
    void Translate();

    engine::Ref<engine::Image> _prizeIcon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _detail;
    int _id = 0;
    SkinType _skinType = SkinType::Weapon;
    double _value = 0.0;
    game::CurrencyType _currencyType = game::CurrencyType::Soft;
    bool _awardIsSkin = false;
    std::string _icon;
    std::string _titleKey;
    engine::Localization::Token _languageToken = 0;
};

}  // namespace game
