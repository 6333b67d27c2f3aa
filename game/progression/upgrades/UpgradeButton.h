#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class GameSaveManager;

// One upgrade's button in the main menu: "LEVEL n" and the next step's price. It wears the coins
// look while the balance pays the price and the video look otherwise; exactly one is visible.
class UpgradeButton : public engine::Component {
public:
    struct Parts {
        engine::Text* Header = nullptr;
        engine::Text* Price = nullptr;
        engine::Entity* PriceFill = nullptr;
        engine::Entity* AdFill = nullptr;
    };
    void SetParts(const Parts& parts);
    void Construct(GameSaveManager& gameSaveManager);

    void UpdateUI(int levelID, float newPrice);
    bool ShowsAdLook() const;

    // The price as shown: the nearest whole number (halves to the even one: 1012.5 shows 1012),
    // shortened with a suffix.
    static std::string PriceText(float price);
    static double RoundedPrice(float price);

private:
    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Entity> _priceFill;
    engine::Ref<engine::Entity> _adFill;
};

}  // namespace game
