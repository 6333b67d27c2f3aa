#pragma once

#include "game/gameplay/level/DamageEffect.h"
#include "game/gameplay/ragdoll/IDamageFlash.h"

#include <vector>

namespace game {

// The damage flash of a character (the player's or an enemy's): every renderer of the list turns
// towards the damage colour over one tick and back over another. A hit during a flash adds no
// second flash; a blink (a bomber's fuse) replaces whatever runs.
class DamageEffectCharacter : public DamageEffect, public IDamageFlash {
public:
    // The renderers that flash; the health bar and effects are left out by not listing them.
    void SetRenderers(const std::vector<engine::MeshRenderer*>& renderers);
    const std::vector<engine::Ref<engine::MeshRenderer>>& Renderers() const { return _skinnedMeshRenderers; }
    void SetVibrateOnApplyDamage(bool vibrate) { _isVibrateOnApplyDamage = vibrate; }
    bool IsDamageEffectPlay() const { return _isDamageEffectPlay; }
    // How long one flash of Play() lasts: a tick there and a tick back.
    float FlashSeconds() const { return 2.0f * _tickDuration; }

    // Nothing while a flash runs.
    void Play() override;
    // Stops what runs and blinks blinkCount times over duration seconds; returns duration.
    float Play(int blinkCount, float duration);

    void OnCreated() override;

private:
    engine::Sequence Flash();
    engine::Sequence Blink(int blinkCount, float tick);
    // Turns every renderer towards the colour over seconds and waits for them.
    engine::Sequence ChangeAll(glm::vec4 color, float seconds);

    std::vector<engine::Ref<engine::MeshRenderer>> _skinnedMeshRenderers;
    bool _hasRendererList = false;
    bool _isVibrateOnApplyDamage = false;
    bool _isDamageEffectPlay = false;
    engine::SequenceHandle _blink;
};

}  // namespace game
