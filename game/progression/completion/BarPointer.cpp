/*
 * Drives one endless back-and-forth tween of the pointer and turns its x position into a coin
 * multiplier. StartAnim makes the tween on first use and later resumes it, while OnFrame pauses it
 * under a video and otherwise runs Check. Check pushes a changed multiplier to
 * LevelCompleteRewards, which redraws its texts.
 */
#include "game/progression/completion/BarPointer.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/progression/completion/LevelCompleteRewards.h"
#include "game/progression/rewards/RewardedOffer.h"

namespace game {

void BarPointer::SetParts(engine::RectTransform& rectTransform, LevelCompleteRewards& levelCompleteRewards) {
    _rectTransform = rectTransform;
    _levelCompleteRewards = levelCompleteRewards;
}

void BarPointer::Configure(const LevelEndSettings& settings) {
    Tuples = settings.Zones;
    OutsideMultiplier = settings.OutsideMultiplier;
    SweepFrom = settings.PointerFrom;
    SweepTo = settings.PointerTo;
    SweepSeconds = settings.PointerSeconds;
    SweepEase = settings.PointerEase;
}

// Half-open zones give a shared border to the right-hand zone: with 0 to 100 for x3 and 100 to 200
// for x5, x = 100 yields 5. Where zones overlap, the earlier one in the list wins.
int BarPointer::MultiplierAt(float x, const std::vector<MultiplierZone>& zones, int outsideMultiplier) {
    for (const MultiplierZone& zone : zones) {
        if (zone.From <= x && x < zone.To) return zone.Multiplier;
    }
    return outsideMultiplier;
}

void BarPointer::OnFrame() {
    const bool covered = RewardedOffer::IsVideoShowing();
    // The tween is touched only when the covered state flips, and it resumes only if StopAnim was
    // not called meanwhile.
    if (covered != _isCoveredByVideo) {
        _isCoveredByVideo = covered;
        if (covered) {
            _doTweenAnimation.Pause();
        } else if (_isPlaying) {
            _doTweenAnimation.Play();
        }
    }
    if (!covered) Check();
}

void BarPointer::OnDestroyed() { _doTweenAnimation.Kill(); }

void BarPointer::StartAnim() {
    _isPlaying = true;
    if (_doTweenAnimation.IsActive()) {
        _doTweenAnimation.Play();
        return;
    }
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // The start position and sweep values are used only when the tween is made; a resumed tween
    // goes on from where it stood.
    rect->AnchoredPosition.x = SweepFrom;
    _doTweenAnimation = engine::UiTweens::DoAnchorPos(*rect, {SweepTo, rect->AnchoredPosition.y}, SweepSeconds)
                            .SetEase(SweepEase)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetUpdate(true);
}

void BarPointer::StopAnim() {
    _isPlaying = false;
    _doTweenAnimation.Pause();
}

void BarPointer::Check() {
    const engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const int multiplier = MultiplierAt(rect->AnchoredPosition.x, Tuples, OutsideMultiplier);
    // Texts are rebuilt on a change of multiplier, not every frame.
    if (multiplier == _multiplier) return;
    _multiplier = multiplier;
    if (LevelCompleteRewards* rewards = _levelCompleteRewards.Get()) {
        rewards->SetRewardButtonMultiplier(multiplier);
        rewards->UpdateRewardButtonUI();
    }
}

}  // namespace game
