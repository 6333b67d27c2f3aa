/*
 * Plays the coin particles once for each CoinUpgrade event; the subscription lasts from OnCreated
 * to OnDestroyed, and without a live particle system the event does nothing.
 */
#include "game/gameplay/player/CoinUpgradeAnimation.h"

#include "game/base/EventManager.h"

namespace game {

void CoinUpgradeAnimation::OnCreated() {
    EventManager::Subscribe(EventName::CoinUpgrade, this, &CoinUpgradeAnimation::OnCoinUpgrade);
}

void CoinUpgradeAnimation::OnDestroyed() {
    EventManager::Unsubscribe(EventName::CoinUpgrade, this, &CoinUpgradeAnimation::OnCoinUpgrade);
}

void CoinUpgradeAnimation::OnCoinUpgrade() {
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
}

}  // namespace game
