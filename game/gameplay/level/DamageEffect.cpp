/*
 * Provides the two timed colour changes that the damage flashes are built from. Each reads the
 * start colour from the renderer's material, then writes a blended override once per frame. The
 * renderer is fetched again after each wait, and the change ends early if it is gone.
 */
#include "game/gameplay/level/DamageEffect.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace game {

namespace {

// The start colour is always the shared material's: a change starts from the unhurt look.
glm::vec4 Blend(const glm::vec4& start, const glm::vec4& end, float passed, float duration) {
    // A duration of zero counts as finished, which avoids dividing by zero.
    const float t = duration > 0.0f ? std::min(1.0f, passed / duration) : 1.0f;
    return glm::mix(start, end, t);
}

}  // namespace

engine::Sequence DamageEffect::SkinnedMeshRendererColorLerp(engine::Ref<engine::MeshRenderer> renderer,
                                                            glm::vec4 newColor, float duration) {
    if (!renderer) co_return;
    const glm::vec4 start = renderer->MaterialColour();
    float passed = 0.0f;
    while (passed <= duration) {
        engine::MeshRenderer* target = renderer.Get();
        if (!target) co_return;
        target->SetColourOverride(Blend(start, newColor, passed, duration));
        passed += GetTime().DeltaTime();
        co_await engine::NextFrame();
    }
    if (engine::MeshRenderer* target = renderer.Get()) target->SetColourOverride(newColor);
}

engine::Sequence DamageEffect::MeshRendererColorLerp(engine::Ref<engine::MeshRenderer> renderer, glm::vec4 newColor,
                                                     float duration) {
    if (!renderer) co_return;
    const glm::vec4 start = renderer->MaterialColour();
    float passed = 0.0f;
    // With a duration of 0.2 s and frames of 0.06 s the blend factors are 0, 0.3, 0.6 and 0.9, and
    // the loop ends at 0.24 s without writing newColor itself. A duration of 0 writes nothing.
    while (passed < duration) {
        engine::MeshRenderer* target = renderer.Get();
        if (!target) co_return;
        target->SetColourOverride(Blend(start, newColor, passed, duration));
        passed += GetTime().DeltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace game
