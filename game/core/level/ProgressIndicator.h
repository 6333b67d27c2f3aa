#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/level/LevelType.h"

namespace game {

class ProgressController;

// One level of the progress bar: a bar whose height tells a plain level from a special one, an
// icon of the special kind, and a pulse that marks the level about to be played.
class ProgressIndicator : public engine::Component {
public:
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseSeconds = 0.45f;

    float BaseHeight = 80.0f;
    float SpecialHeight = 60.0f;

    void SetParts(engine::RectTransform& indicator, engine::Image& icon);
    void SetProgressController(ProgressController& controller) { _progressController = controller; }

    // Throws std::invalid_argument naming "levelType" for a value outside LevelType.
    void SetState(LevelType levelType);
    void PlayAnimation();
    // Stops the pulse and puts the bar back to its resting size.
    void StopAnimation();
    bool IsAnimationPlaying() const { return _animationPlaying; }

    engine::RectTransform* Indicator() const { return _indicator.Get(); }
    engine::Image* Icon() const { return _icon.Get(); }

private:
    engine::Ref<engine::RectTransform> _indicator;
    engine::Ref<engine::Image> _icon;
    engine::Ref<ProgressController> _progressController;
    engine::Tween _animation;
    bool _animationPlaying = false;
};

}  // namespace game
