/*
 * Blinks one renderer by awaiting a change to the damage colour and then one to the origin colour,
 * once per tick. The origin colour is taken from the renderer's material, on creation or when a
 * renderer is set.
 */
#include "game/gameplay/level/DamageEffectBarrel.h"

#include "engine/core/Entity.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void DamageEffectBarrel::SetMeshRenderer(engine::MeshRenderer& renderer) {
    _meshRenderer = renderer;
    _originColor = renderer.MaterialColour();
}

void DamageEffectBarrel::OnCreated() {
    if (!_meshRenderer) _meshRenderer = GetComponent<engine::MeshRenderer>();
    _originColor = _meshRenderer ? _meshRenderer->MaterialColour() : glm::vec4(1.0f);
}

void DamageEffectBarrel::Play() {
    // Each blink has two changes, hence the half: 3 s over 3 ticks gives 0.5 s per change.
    const float tick = _ticksCount > 0.0f ? _duration / _ticksCount * 0.5f : 0.0f;
    _blink = StartSequence(Blink(tick));
}

engine::Sequence DamageEffectBarrel::Blink(float tick) {
    for (int i = 0; static_cast<float>(i) < _ticksCount; ++i) {
        co_await MeshRendererColorLerp(_meshRenderer, _damageEffectColor, tick);
        co_await MeshRendererColorLerp(_meshRenderer, _originColor, tick);
    }
}

}  // namespace game
