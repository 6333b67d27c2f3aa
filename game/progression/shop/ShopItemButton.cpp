/*
 * Keeps one shop slot in step with the skin it was given: SetItemData picks the picture, UpdateUI
 * stores the state and redraws from it, and a tap acts on that stored state. The parts and the
 * controller are held as Refs and tested at each use, so a slot with some of them unset just skips
 * that piece of work.
 */
#include "game/progression/shop/ShopItemButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/shop/ShopDataController.h"
#include "game/progression/shop/SkinIconView.h"

namespace game {

void ShopItemButton::SetParts(const Parts& parts) {
    _icon = parts.Icon;
    _background = parts.Background;
    _selectMarker = parts.SelectMarker;
    _randomMarker = parts.RandomMarker;
}

ShopDataController* ShopItemButton::GetShopDataController() const { return _shopDataController.Get(); }

void ShopItemButton::SetShopDataController(ShopDataController& controller) { _shopDataController = controller; }

const SkinIconView* ShopItemButton::Icon() const { return _icon.Get(); }

void ShopItemButton::SetItemData(const SkinData& skinData) {
    _skinId = skinData.ID;
    _skinType = skinData.SkinType;
    if (SkinIconView* icon = _icon.Get()) icon->Show(skinData.SkinType, skinData.ID);
}

// The colours live on the controller, so SetShopDataController has to run first; without it the
// background keeps the colour it had.
void ShopItemButton::UpdateUI(game::SkinState skinState) {
    _skinState = skinState;
    const ShopDataController* controller = _shopDataController.Get();
    const bool locked = skinState == SkinState::Lock;
    if (engine::Entity* marker = _selectMarker.Get()) marker->SetActive(skinState == SkinState::Use);
    if (engine::Image* background = _background.Get(); background && controller) {
        background->Colour = locked ? controller->LockColor : controller->UlockColor;
    }
    if (SkinIconView* icon = _icon.Get()) icon->SetSilhouette(locked);
}

void ShopItemButton::OnClick() {
    ShopDataController* controller = _shopDataController.Get();
    if (!controller) return;
    GameSaveManager& save = controller->GetGameSaveManager();
    // A locked skin is only tried on and needs no refresh; equipping goes on to UpdateShopUI so
    // that the in-use marker can move to this slot.
    if (_skinState == SkinState::Lock) {
        save.TryOnSkin(_skinId, _skinType);
        return;
    }
    save.UseSkin(_skinId, _skinType);
    controller->UpdateShopUI();
}

void ShopItemButton::RestartSelectAnimation() {
    engine::Transform& transform = GetTransform();
    // Killing the running tweens and resetting the scale keeps a second win from starting its jump
    // at a half-grown size.
    engine::Tweens::KillAll(GetEntity());
    transform.SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::DoPunchScale(transform, glm::vec3(kSelectPunch), kSelectSeconds, 6).SetUpdate(true);
}

void ShopItemButton::ShowRandomMarker(bool shown) {
    if (engine::Entity* marker = _randomMarker.Get()) marker->SetActive(shown);
}

bool ShopItemButton::IsRandomMarkerShown() const {
    const engine::Entity* marker = _randomMarker.Get();
    return marker && marker->ActiveSelf();
}

bool ShopItemButton::IsSelectMarkerShown() const {
    const engine::Entity* marker = _selectMarker.Get();
    return marker && marker->ActiveSelf();
}

}  // namespace game
