#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/progression/completion/LevelEndSettings.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class LevelCompleteRewards;

// The pointer that sweeps back and forth along the multiplier bar of the level-complete screen. The
// zone under it picks the coin multiplier; each frame a change of zone is passed on to the rewards.
// Its place and multiplier carry over from one level to the next.
class BarPointer : public engine::Component {
public:
    // The bar's zones along the pointer's horizontal anchored position, and the multiplier off them.
    std::vector<MultiplierZone> Tuples;
    int OutsideMultiplier = 2;
    // The sweep: from, to, the seconds of one way and its ease.
    float SweepFrom = 0.0f;
    float SweepTo = 668.0f;
    float SweepSeconds = 1.0f;
    engine::Ease SweepEase = engine::Ease::InOutSine;

    void SetParts(engine::RectTransform& rectTransform, LevelCompleteRewards& levelCompleteRewards);
    void Configure(const LevelEndSettings& settings);

    void OnFrame() override;
    void OnDestroyed() override;

    // Plays the sweep, from where it was paused.
    void StartAnim();
    // Pauses it where it is.
    void StopAnim();
    bool IsAnimPlaying() const { return _doTweenAnimation.IsPlaying(); }
    // Checks the zone under the pointer; while a full-screen video covers the game the pointer
    // stands still and keeps the multiplier it had when the video was asked for.
    void Check();
    int Multiplier() const { return _multiplier; }
    // The first zone with From <= x < To, else the outside multiplier.
    static int MultiplierAt(float x, const std::vector<MultiplierZone>& zones, int outsideMultiplier);

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<LevelCompleteRewards> _levelCompleteRewards;
    engine::Tween _doTweenAnimation;
    int _multiplier = 2;
    bool _isPlaying = false;
    bool _isCoveredByVideo = false;
};

}  // namespace game
