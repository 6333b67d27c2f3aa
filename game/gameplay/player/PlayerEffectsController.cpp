/*
 * Switches a set of particle systems and a cape together, and plays the confetti on the
 * level-complete event. Parts are held as references that may be empty, so a character without
 * some of them still works.
 */
#include "game/gameplay/player/PlayerEffectsController.h"

#include "game/base/EventManager.h"

namespace game {

void PlayerEffectsController::SetEffects(std::vector<engine::Ref<engine::ParticleSystem>> rageModeFX,
                                         engine::Entity* cape, engine::ParticleSystem* confettiFX) {
    _rageModeFX = std::move(rageModeFX);
    _cape = cape;
    _confettiFX = confettiFX;
}

// Starts from the hidden look, but only for parts already handed over: a cape passed to SetEffects
// after this point keeps its own active state until the next show or hide.
void PlayerEffectsController::OnCreated() {
    HideRageEffects();
    EventManager::Subscribe(EventName::LevelComplete, this, &PlayerEffectsController::PlayConfettiFX);
}

void PlayerEffectsController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelComplete, this, &PlayerEffectsController::PlayConfettiFX);
}

void PlayerEffectsController::ShowRageEffects() {
    for (const auto& effect : _rageModeFX) {
        if (effect) effect->Play();
    }
    if (_cape) _cape->SetActive(true);
}

void PlayerEffectsController::HideRageEffects() {
    for (const auto& effect : _rageModeFX) {
        if (effect) effect->Stop();
    }
    if (_cape) _cape->SetActive(false);
}

void PlayerEffectsController::PlayConfettiFX() {
    if (_confettiFX) _confettiFX->Play();
}

}  // namespace game
