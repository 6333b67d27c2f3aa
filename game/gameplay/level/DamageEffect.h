#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

#include <glm/glm.hpp>

namespace engine {
class MeshRenderer;
}

namespace game {

// The base of the damage flashes: a short tint of renderers towards the damage colour, through each
// renderer's own colour override, so the shared materials never change.
class DamageEffect : public engine::Component {
public:
    static constexpr glm::vec4 kDefaultColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float kDefaultTickDuration = 0.15f;

    glm::vec4 DamageEffectColor() const { return _damageEffectColor; }
    void SetDamageEffectColor(const glm::vec4& color) { _damageEffectColor = color; }
    float TickDuration() const { return _tickDuration; }
    void SetTickDuration(float seconds) { _tickDuration = seconds; }
    // The colour a flash returns to.
    glm::vec4 OriginColor() const { return _originColor; }

    // Starts the flash.
    virtual void Play() = 0;

    // Character renderers: runs while the time passed is at most duration and ends on newColor exactly.
    engine::Sequence SkinnedMeshRendererColorLerp(engine::Ref<engine::MeshRenderer> renderer, glm::vec4 newColor,
                                                  float duration);
    // Object renderers: runs while the time passed is below duration.
    engine::Sequence MeshRendererColorLerp(engine::Ref<engine::MeshRenderer> renderer, glm::vec4 newColor,
                                           float duration);

protected:
    glm::vec4 _damageEffectColor = kDefaultColor;
    float _tickDuration = kDefaultTickDuration;
    glm::vec4 _originColor{1.0f};
};

}  // namespace game
