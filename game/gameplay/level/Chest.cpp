/*
 * Wears the chest down by contact impulses, breaks it and then offers its coins in a popup. A
 * contact leads to TakeHit, which on the breaking hit starts the delayed reward sequence.
 */
#include "game/gameplay/level/Chest.h"

#include "engine/log/Log.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/progression/completion/PopupRewardScreen.h"
#include "game/ui/UIFacade.h"
#include "game/ui/screens/GameplayScreen.h"

namespace game {

void Chest::Construct(AudioSourceManager& audioSourceManager, UIFacade& uiFacade) {
    DestructibleObject::Construct(audioSourceManager);
    _uiFacade = &uiFacade;
}

void Chest::OnContactBegin(const engine::Contact& contact) {
    if (isDestroy || !CanBeDestroyedBy(contact.OtherEntity.Get())) return;
    TakeHit(contact.ImpulseMagnitude());
}

void Chest::TakeHit(float impulse) {
    // Keeps a broken chest from starting a second reward, also when TakeHit is called directly.
    if (isDestroy) return;
    // Hits at or below the threshold take nothing off; stronger ones count in full.
    if (impulse > _minimumDamageThreshold) _strength -= impulse;
    if (_strength > 0.0f) return;
    Destroy();
    if (_audioSourceManager) _audioSourceManager->BoxDestroy();
    // With its collider gone the body has nothing to stand on.
    if (auto* body = GetComponent<engine::RigidBody>()) body->SetEnabled(false);
    StartSequence(ShowRewardSequence());
}

engine::Sequence Chest::ShowRewardSequence() {
    co_await engine::Wait(kRewardPopupDelay);
    // The screen is looked up after the wait, so the popup opens on whatever screen exists by
    // then.
    GameplayScreen* hud = _uiFacade ? _uiFacade->GetGameplayScreen() : nullptr;
    PopupRewardScreen* popup = hud ? PopupRewardScreen::FindIn(hud->GetEntity()) : nullptr;
    if (!popup) {
        engine::Log::Warning("level chest: the gameplay screen has no reward popup; its coins are not offered");
        co_return;
    }
    popup->Show(CurrencyType::Soft, _coinsAmount, true);
}

}  // namespace game
