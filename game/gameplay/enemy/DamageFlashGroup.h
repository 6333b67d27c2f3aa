#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/ragdoll/IDamageFlash.h"

#include <vector>

namespace game {

// The damage flash of a character whose renderers wear several colours: one DamageEffectCharacter
// per colour, so each renderer returns to its own colour after a flash, played together.
class DamageFlashGroup : public engine::Component, public IDamageFlash {
public:
    void SetFlashes(const std::vector<DamageEffectCharacter*>& flashes);
    const std::vector<engine::Ref<DamageEffectCharacter>>& Flashes() const { return _flashes; }

    // A flash of every colour (none starts again while one runs).
    void Play() override;
    // The fuse blink of every colour; returns the duration.
    float Play(int blinkCount, float duration);

private:
    std::vector<engine::Ref<DamageEffectCharacter>> _flashes;
};

}  // namespace game
