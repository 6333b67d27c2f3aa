/*
 * Tints a list of renderers together, either as a single flash or as a counted blink. Both run
 * through ChangeAll, which starts one colour change per renderer and awaits the last, and both
 * hold _isDamageEffectPlay true while they run. That flag makes the plain Play ignore new hits,
 * while the counted Play stops the running sequences first.
 */
#include "game/gameplay/level/DamageEffectCharacter.h"

#include "engine/render/MeshRenderer.h"
#include "game/common/haptics/VibrationService.h"

namespace game {

void DamageEffectCharacter::SetRenderers(const std::vector<engine::MeshRenderer*>& renderers) {
    _skinnedMeshRenderers.clear();
    for (engine::MeshRenderer* renderer : renderers) {
        if (renderer) _skinnedMeshRenderers.emplace_back(renderer);
    }
    _hasRendererList = true;
    // The first renderer's colour becomes the origin colour for the whole list.
    if (!_skinnedMeshRenderers.empty()) _originColor = _skinnedMeshRenderers.front()->MaterialColour();
}

void DamageEffectCharacter::OnCreated() {
    if (!_hasRendererList) {
        _originColor = glm::vec4(1.0f);
    } else if (!_skinnedMeshRenderers.empty() && _skinnedMeshRenderers.front()) {
        _originColor = _skinnedMeshRenderers.front()->MaterialColour();
    }
}

void DamageEffectCharacter::Play() {
    if (_isDamageEffectPlay) return;
    _blink = StartSequence(Flash());
}

float DamageEffectCharacter::Play(int blinkCount, float duration) {
    // A stopped Flash does not reach the line that clears the flag. Blink sets the flag itself and
    // clears it at its end, so hits are accepted again after the blink.
    StopAllSequences();
    // Half of one blink's time: 4 blinks over 2 s give 0.25 s per change.
    const float tick = blinkCount > 0 ? duration / static_cast<float>(blinkCount) * 0.5f : 0.0f;
    _blink = StartSequence(Blink(blinkCount, tick));
    return duration;
}

engine::Sequence DamageEffectCharacter::ChangeAll(glm::vec4 color, float seconds) {
    if (_skinnedMeshRenderers.empty()) {
        // Waiting here keeps the flash or blink at its usual length even with nothing to tint.
        co_await engine::Wait(seconds);
        co_return;
    }
    // Every renderer changes at once; the last one is waited for.
    for (size_t i = 0; i + 1 < _skinnedMeshRenderers.size(); ++i) {
        StartSequence(SkinnedMeshRendererColorLerp(_skinnedMeshRenderers[i], color, seconds));
    }
    co_await SkinnedMeshRendererColorLerp(_skinnedMeshRenderers.back(), color, seconds);
}

engine::Sequence DamageEffectCharacter::Flash() {
    _isDamageEffectPlay = true;
    if (_isVibrateOnApplyDamage) VibrationService::ApplyDamage();
    co_await ChangeAll(_damageEffectColor, _tickDuration);
    co_await ChangeAll(_originColor, _tickDuration);
    _isDamageEffectPlay = false;
}

engine::Sequence DamageEffectCharacter::Blink(int blinkCount, float tick) {
    _isDamageEffectPlay = true;
    for (int i = 0; i < blinkCount; ++i) {
        if (_isVibrateOnApplyDamage) VibrationService::ApplyDamage();
        co_await ChangeAll(_damageEffectColor, tick);
        co_await ChangeAll(_originColor, tick);
    }
    _isDamageEffectPlay = false;
}

}  // namespace game
