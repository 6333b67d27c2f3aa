/*
 * Runs the try-a-skin pickup once built: it settles which unit is offered, withdraws the pickup
 * when a skin of the same kind is bought, and plays the burst and shrink when it is taken.
 * SetUnits supplies the units that ChooseSkin switches between. The current unit and the picked-up
 * flag are the state the handlers share.
 */
#include "game/gameplay/level/SkinForTestParent.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/base/EventManager.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/persistence/GameSaveManager.h"

namespace game {

void SkinForTestParent::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void SkinForTestParent::SetUnits(SkinForTestUnit& current, const std::vector<SkinForTestUnit*>& weaponUnits,
                                 const std::vector<SkinForTestUnit*>& bodyUnits, engine::ParticleSystem* pickupFX) {
    _currentSkinForTestUnit = current;
    _allWeaponUnits.assign(weaponUnits.begin(), weaponUnits.end());
    _allBodyUnits.assign(bodyUnits.begin(), bodyUnits.end());
    _pickupFX = pickupFX;
}

SkinForTestUnit* SkinForTestParent::CurrentSkinForTestUnit() const { return _currentSkinForTestUnit.Get(); }

void SkinForTestParent::OnCreated() {
    ChooseSkin();
    EventManager::Subscribe(EventName::BuyNewWeapon, this, &SkinForTestParent::OnBuyNewWeapon);
    EventManager::Subscribe(EventName::BuyNewBody, this, &SkinForTestParent::OnBuyNewBody);
}

void SkinForTestParent::OnDestroyed() {
    // Mirrors the subscriptions in OnCreated; without it the event manager would keep calling a
    // destroyed component.
    EventManager::Unsubscribe(EventName::BuyNewWeapon, this, &SkinForTestParent::OnBuyNewWeapon);
    EventManager::Unsubscribe(EventName::BuyNewBody, this, &SkinForTestParent::OnBuyNewBody);
}

void SkinForTestParent::ChooseSkin() {
    SkinForTestUnit* current = _currentSkinForTestUnit.Get();
    if (!current || !_gameSaveManager) return;
    const SkinType type = current->SkinType();
    const std::optional<SkinDataSave> save = _gameSaveManager->GetSkinDataSaveByID(current->ID(), type);
    // An offered skin that is still locked is kept. Otherwise a random locked one of the same kind
    // replaces it, and with none left the pickup removes itself.
    if (save && save->SkinState == SkinState::Lock) return;
    const std::vector<SkinDataSave> locked = _gameSaveManager->GetLockedSkins(type);
    if (locked.empty()) {
        Remove();
        return;
    }
    const int picked = locked[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(locked.size())))].SkinID;
    for (const engine::Ref<SkinForTestUnit>& unit : type == SkinType::Weapon ? _allWeaponUnits : _allBodyUnits) {
        if (!unit || unit->ID() != picked) continue;
        // Hiding the old unit and showing the new one go together with the reference update, so
        // the current unit is the one on show.
        current->GetEntity().SetActive(false);
        unit->GetEntity().SetActive(true);
        _currentSkinForTestUnit = unit.Get();
        return;
    }
}

void SkinForTestParent::Pickup() {
    // Makes a repeated call harmless: the burst and the shrink start once.
    if (_pickedUp) return;
    _pickedUp = true;
    if (auto* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(false);
    if (engine::ParticleSystem* fx = _pickupFX.Get()) {
        // The burst stays in the level while the pickup shrinks away.
        fx->GetTransform().SetParent(GetTransform().Parent(), true);
        fx->Play();
    }
    // The tween ends later, so the callback holds a checked reference: if the entity is already
    // gone by then, nothing happens.
    engine::Ref<engine::Entity> self(GetEntity());
    _shrink = engine::Tweens::DoScale(GetTransform(), 0.0f, kShrinkSeconds).OnComplete([self] {
        if (self) self->Destroy();
    });
}

void SkinForTestParent::Remove() { GetEntity().Destroy(); }

void SkinForTestParent::OnBuyNewWeapon() {
    const SkinForTestUnit* current = _currentSkinForTestUnit.Get();
    // A pickup already taken is left alone, so its shrink can finish and destroy it.
    if (current && current->SkinType() == SkinType::Weapon && !_pickedUp) Remove();
}

void SkinForTestParent::OnBuyNewBody() {
    const SkinForTestUnit* current = _currentSkinForTestUnit.Get();
    if (current && current->SkinType() == SkinType::Skin && !_pickedUp) Remove();
}

}  // namespace game
