/*
 * Passes a flash request on to the stored effects, skipping references that no longer resolve.
 */
#include "game/gameplay/enemy/DamageFlashGroup.h"

namespace game {

void DamageFlashGroup::SetFlashes(const std::vector<DamageEffectCharacter*>& flashes) {
    _flashes.clear();
    for (DamageEffectCharacter* flash : flashes) _flashes.emplace_back(flash);
}

void DamageFlashGroup::Play() {
    for (const auto& flash : _flashes) {
        if (flash) flash->Play();
    }
}

// The duration comes back even when the group is empty, so a caller that waits for it waits
// equally long.
float DamageFlashGroup::Play(int blinkCount, float duration) {
    for (const auto& flash : _flashes) {
        if (flash) flash->Play(blinkCount, duration);
    }
    return duration;
}

}  // namespace game
