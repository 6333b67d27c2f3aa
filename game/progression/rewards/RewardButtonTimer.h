#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

#include <functional>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The multiplier on a rewarded button, counting down once a second from StartValue to EndValue
// ("x5", "x4", ...) with a fill that drains during each second, in scaled time. While value N is
// shown RemainingDuration reads N - 1, the extra multiples of a base reward already paid; after the
// end it reads EndValue - 1. The configuring calls return the timer, so they chain:
//     timer.SetStartAndStopValue(5, 2).OnEnd([...] { ... }).Begin();
class RewardButtonTimer : public engine::Component {
public:
    engine::Ref<engine::Image> UiFillImage;
    engine::Ref<engine::Text> UiText;

    RewardButtonTimer& SetStartAndStopValue(int startValue, int stopValue);
    // Each replaces the callback set before.
    RewardButtonTimer& OnBegin(std::function<void()> callback);
    RewardButtonTimer& OnChange(std::function<void(int)> callback);
    RewardButtonTimer& OnEnd(std::function<void()> callback);
    RewardButtonTimer& OnPause(std::function<void(bool)> callback);

    // Starts counting from RemainingDuration (a running count starts over from where it is).
    void Begin();
    // While paused the count wakes each second but neither shows nor counts.
    void SetPaused(bool paused);
    // Tells the end callback, then ResetTimer().
    void End();
    // Fill empty, not paused, every callback cleared; the counter and the text stay.
    void ResetTimer();
    // "x" and the value modulo 60.
    void UpdateUI(int seconds);

    int StartValue() const { return _startValue; }
    int EndValue() const { return _endValue; }
    bool IsPaused() const { return _isPaused; }
    int RemainingDuration() const { return _remainingDuration; }

    void OnCreated() override;
    void OnDestroyed() override;

    static constexpr double kStepSeconds = 1.0;

private:
    engine::Sequence CountDown();
    engine::Sequence Fill();
    void SetFillAmount(float amount);

    int _startValue = 0;
    int _endValue = 0;
    bool _isPaused = false;
    int _remainingDuration = 0;
    std::function<void()> _onTimerBeginAction;
    std::function<void(int)> _onTimerChangeAction;
    std::function<void()> _onTimerEndAction;
    std::function<void(bool)> _onTimerPauseAction;
};

}  // namespace game
