#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "game/progression/meta/MetaConfig.h"
#include "game/progression/meta/MetaManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class MetaRoomFurniture;
class MetaScreen;
class UIScale;

// One of the two buy buttons of the selected piece of furniture: the base look for blocks, or the
// premium look for blocks and a rewarded video. It shows the look's icon, the income it adds and
// the price, or a bought mark when that look was paid before.
class MetaBuildingButton : public engine::Component {
public:
    using MetaBuildingButtonType = game::MetaBuildingButtonType;

    struct Parts {
        engine::Button* Button = nullptr;
        UIScale* Scale = nullptr;
        engine::Image* Icon = nullptr;
        engine::Text* IncomeText = nullptr;
        engine::Text* PriceText = nullptr;
        engine::Entity* PriceRow = nullptr;
        engine::Entity* BoughtMark = nullptr;
    };
    void SetParts(const Parts& parts);

    MetaBuildingButtonType metaBuildingButtonType = MetaBuildingButtonType::BaseBuilding;

    MetaScreen* GetMetaScreen() const { return _metaScreen.Get(); }
    void SetMetaScreen(MetaScreen& screen) { _metaScreen = screen; }

    void UpdateUI(const MetaConfig::BuildingSettings& settings, const MetaRoomFurniture& piece);
    // Each acts only when the button is not shown (hidden) yet.
    void Show();
    void Hide();
    bool IsShown() const;

    engine::Button* GetButton() const { return _button.Get(); }
    engine::Text* IncomeText() const { return _incomeText.Get(); }
    engine::Text* PriceText() const { return _priceText.Get(); }
    bool IsBoughtMarkShown() const;

private:
    engine::Ref<MetaScreen> _metaScreen;
    engine::Ref<engine::Button> _button;
    engine::Ref<UIScale> _uiScale;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _incomeText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Entity> _priceRow;
    engine::Ref<engine::Entity> _boughtMark;
};

}  // namespace game
