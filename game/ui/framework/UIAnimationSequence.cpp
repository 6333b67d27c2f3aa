#include "game/ui/framework/UIAnimationSequence.h"

#include "engine/core/Entity.h"

namespace game {

float UIAnimationSequence::CloseSequenceDelay() const {
    float total = 0.0f;
    for (const AnimationData& step : CloseSequence) total += step.Delay;
    return total;
}

void UIAnimationSequence::PlayOpenSequence() { Play(OpenSequence); }

void UIAnimationSequence::PlayCloseSequence() { Play(CloseSequence); }

void UIAnimationSequence::AddOpenStep(float delay, std::function<void()> action) {
    AnimationData& step = OpenSequence.emplace_back();
    step.Delay = delay;
    step.Action.AddListener(std::move(action));
}

void UIAnimationSequence::AddCloseStep(float delay, std::function<void()> action) {
    AnimationData& step = CloseSequence.emplace_back();
    step.Delay = delay;
    step.Action.AddListener(std::move(action));
}

void UIAnimationSequence::Play(const std::vector<AnimationData>& steps) {
    StopAllSequences();
    // Nothing runs on a hidden screen; its steps would only be thrown away.
    if (!GetEntity().IsActiveInHierarchy()) return;
    _running = StartSequence(RunSteps(steps));
}

engine::Sequence UIAnimationSequence::RunSteps(std::vector<AnimationData> steps) {
    for (AnimationData& step : steps) {
        // A step without delay runs in the same frame, so a fast close still plays its first steps.
        if (step.Delay > 0.0f) co_await engine::Wait(step.Delay);
        step.Action.Invoke();
    }
}

}  // namespace game
