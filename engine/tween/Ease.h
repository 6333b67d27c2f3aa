#pragma once

namespace engine {

// Shapes of a tween's progress over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutBounce,
    InSine,
    OutSine,
    InOutSine,
    OutElastic,
};

// Eased progress for linear progress t in [0, 1]. Every ease maps 0 to 0 and 1 to 1 exactly; the back
// and elastic eases overshoot in between.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
