#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

// A development aid: frames per second of the window, measured on the wall clock, in a corner of
// the screen. Hidden until toggled (F3).
class FrameRateDisplay : public engine::Component {
public:
    static constexpr int kSortOrder = 1000;
    // How much of each new measurement enters the shown average.
    static constexpr double kSmoothing = 0.1;

    static FrameRateDisplay& Build(engine::Scene& scene);

    void Toggle();
    bool IsShown() const;
    // The wall-clock seconds the last frame took.
    void AddFrameTime(double seconds);
    double FramesPerSecond() const { return _averageFrameSeconds > 0.0 ? 1.0 / _averageFrameSeconds : 0.0; }

private:
    engine::Ref<engine::Text> _text;
    double _averageFrameSeconds = 0.0;
};

}  // namespace game
