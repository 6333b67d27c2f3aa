#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/ui/framework/AnimationData.h"

#include <vector>

namespace game {

// The open and close step lists of a screen. Each list runs its steps in order, waiting each step's
// delay before its action, so a list lasts the sum of its delays.
class UIAnimationSequence : public engine::Component {
public:
    std::vector<AnimationData> OpenSequence;
    std::vector<AnimationData> CloseSequence;

    bool HasCloseSequence() const { return !CloseSequence.empty(); }
    // The sum of the close steps' delays, in scaled seconds.
    float CloseSequenceDelay() const;

    // Each stops the list that is running, then runs its own.
    void PlayOpenSequence();
    void PlayCloseSequence();
    bool IsPlaying() const { return _running.IsRunning(); }

    // Helpers for builders: a step that runs `action` after `delay` seconds.
    void AddOpenStep(float delay, std::function<void()> action);
    void AddCloseStep(float delay, std::function<void()> action);

private:
    void Play(const std::vector<AnimationData>& steps);
    static engine::Sequence RunSteps(std::vector<AnimationData> steps);

    engine::SequenceHandle _running;
};

}  // namespace game
