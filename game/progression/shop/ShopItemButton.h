#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "game/persistence/SkinData.h"
#include "game/persistence/SkinState.h"

namespace engine {
class Image;
}

namespace game {

class ShopDataController;
class SkinIconView;

// One skin in the shop: its picture on a background coloured by its state, a marker on the skin in
// use and the roulette's highlight. A tap equips an owned skin and tries a locked one on.
class ShopItemButton : public engine::Component {
public:
    static constexpr float kSelectPunch = 0.2f;
    static constexpr float kSelectSeconds = 0.4f;

    struct Parts {
        SkinIconView* Icon = nullptr;
        engine::Image* Background = nullptr;
        engine::Entity* SelectMarker = nullptr;
        engine::Entity* RandomMarker = nullptr;
    };
    void SetParts(const Parts& parts);

    ShopDataController* GetShopDataController() const;
    void SetShopDataController(ShopDataController& controller);

    void SetItemData(const SkinData& skinData);
    void UpdateUI(SkinState skinState);
    void OnClick();

    // The won item's little jump, from its rest size.
    void RestartSelectAnimation();
    void ShowRandomMarker(bool shown);
    bool IsRandomMarkerShown() const;
    bool IsSelectMarkerShown() const;

    int SkinId() const { return _skinId; }
    game::SkinType SkinType() const { return _skinType; }
    game::SkinState SkinState() const { return _skinState; }
    const SkinIconView* Icon() const;
    const engine::Image* Background() const { return _background.Get(); }

private:
    engine::Ref<SkinIconView> _icon;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Entity> _selectMarker;
    engine::Ref<engine::Entity> _randomMarker;
    engine::Ref<ShopDataController> _shopDataController;
    int _skinId = 0;
    game::SkinType _skinType = game::SkinType::Weapon;
    game::SkinState _skinState = game::SkinState::Lock;
};

}  // namespace game
