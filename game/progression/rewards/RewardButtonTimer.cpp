/*
 * Runs a stepwise countdown on a button with two sequences: CountDown owns the number and calls
 * the callbacks, and it starts a Fill for each value it shows. A run is configured first (values
 * and callbacks) and then started with Begin. End clears the callbacks, so the next run has to
 * register them again.
 */
#include "game/progression/rewards/RewardButtonTimer.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

void RewardButtonTimer::OnCreated() { ResetTimer(); }

void RewardButtonTimer::OnDestroyed() { StopAllSequences(); }

RewardButtonTimer& RewardButtonTimer::SetStartAndStopValue(int startValue, int stopValue) {
    _remainingDuration = startValue;
    _startValue = startValue;
    _endValue = stopValue;
    return *this;
}

RewardButtonTimer& RewardButtonTimer::OnBegin(std::function<void()> callback) {
    _onTimerBeginAction = std::move(callback);
    return *this;
}

RewardButtonTimer& RewardButtonTimer::OnChange(std::function<void(int)> callback) {
    _onTimerChangeAction = std::move(callback);
    return *this;
}

RewardButtonTimer& RewardButtonTimer::OnEnd(std::function<void()> callback) {
    _onTimerEndAction = std::move(callback);
    return *this;
}

RewardButtonTimer& RewardButtonTimer::OnPause(std::function<void(bool)> callback) {
    _onTimerPauseAction = std::move(callback);
    return *this;
}

// Does not rewind the counter. After a finished run it is already below _endValue, so without a
// new SetStartAndStopValue CountDown goes straight to End.
void RewardButtonTimer::Begin() {
    if (_onTimerBeginAction) _onTimerBeginAction();
    StopAllSequences();
    StartSequence(CountDown());
}

void RewardButtonTimer::SetPaused(bool paused) {
    _isPaused = paused;
    if (_onTimerPauseAction) _onTimerPauseAction(paused);
}

void RewardButtonTimer::End() {
    // The callback may begin the timer again; the reset below must not undo what it set up.
    std::function<void()> onEnd = std::move(_onTimerEndAction);
    // This also clears _onTimerEndAction, which is why the callback was moved out first.
    // _remainingDuration is kept, so the callback can still read it.
    ResetTimer();
    if (onEnd) onEnd();
}

void RewardButtonTimer::ResetTimer() {
    SetFillAmount(0.0f);
    _isPaused = false;
    _onTimerBeginAction = nullptr;
    _onTimerChangeAction = nullptr;
    _onTimerEndAction = nullptr;
    _onTimerPauseAction = nullptr;
}

void RewardButtonTimer::UpdateUI(int seconds) {
    if (engine::Text* text = UiText.Get()) text->Value = fmt::format("x{}", seconds % 60);
}

void RewardButtonTimer::SetFillAmount(float amount) {
    if (engine::Image* fill = UiFillImage.Get()) fill->FillAmount = amount;
}

engine::Sequence RewardButtonTimer::CountDown() {
    // Both ends are shown: 5 to 2 gives 5, 4, 3, 2 and leaves the counter at 1. The last value
    // gets its full step too before End.
    while (_remainingDuration >= _endValue) {
        if (!_isPaused) {
            if (_onTimerChangeAction) _onTimerChangeAction(_remainingDuration);
            UpdateUI(_remainingDuration);
            StartSequence(Fill());
            // Lowered after the change callback, which therefore still reads N from
            // RemainingDuration().
            --_remainingDuration;
        }
        co_await engine::Wait(kStepSeconds);
    }
    End();
}

engine::Sequence RewardButtonTimer::Fill() {
    for (float t = 1.0f; t >= 0.0f; t -= GetTime().DeltaTime()) {
        SetFillAmount(t);
        co_await engine::NextFrame();
    }
}

}  // namespace game
