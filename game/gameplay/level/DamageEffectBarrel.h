#pragma once

#include "game/gameplay/level/DamageEffect.h"

namespace game {

// The fuse blink of an explosive barrel: its renderer blinks towards the damage colour
// TicksCount times over Duration seconds. A new Play starts another blink over the running one.
class DamageEffectBarrel : public DamageEffect {
public:
    static constexpr float kDefaultDuration = 3.0f;
    static constexpr float kDefaultTicksCount = 3.0f;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float TicksCount() const { return _ticksCount; }
    void SetTicksCount(float ticks) { _ticksCount = ticks; }
    // The renderer that blinks; the one on the effect's own object when not set.
    void SetMeshRenderer(engine::MeshRenderer& renderer);
    engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }

    // Starts the blink; it lasts Duration().
    void Play() override;

    void OnCreated() override;

private:
    engine::Sequence Blink(float tick);

    float _duration = kDefaultDuration;
    float _ticksCount = kDefaultTicksCount;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::SequenceHandle _blink;
};

}  // namespace game
