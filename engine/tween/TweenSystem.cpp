/*
 * Ties a TweenStore to a world's frame and to a process-wide list of living systems. OnAnimate
 * passes both frame times to the store, and new tweens get their settings before the store takes
 * them over and a handle is returned. Kills and queries turn a target or key into a predicate that
 * the store runs over its top-level tweens.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/World.h"
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// A function-local static is built on first use, so the list exists whenever the first system is
// constructed.
std::vector<TweenSystem*>& LiveSystems() {
    static std::vector<TweenSystem*> systems;
    return systems;
}

}  // namespace

TweenSystem::TweenSystem() : _store(std::make_shared<TweenStore>()) { LiveSystems().push_back(this); }

TweenSystem::~TweenSystem() { std::erase(LiveSystems(), this); }

// With system A made before B this gives B, and A again once B is destroyed.
TweenSystem* TweenSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

void TweenSystem::OnAnimate(World& world) {
    const Time& time = world.GetTime();
    Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

void TweenSystem::Update(float scaledSeconds, float unscaledSeconds) { _store->Update(scaledSeconds, unscaledSeconds); }

Tween TweenSystem::Add(std::unique_ptr<TweenCore> tween, float durationSeconds) {
    tween->duration = std::max(0.0f, durationSeconds);
    tween->ease = _store->defaultEase;
    return Tween(_store, _store->Add(std::move(tween)).id);
}

TweenSequence TweenSystem::NewSequence() {
    auto sequence = std::make_unique<SequenceCore>();
    // Set here because the sequence bypasses Add, which would give it the store's default ease.
    sequence->ease = Ease::Linear;
    return TweenSequence(_store, _store->Add(std::move(sequence)).id);
}

int TweenSystem::KillAll(ObjectId target, bool complete) {
    // Tweens without a target object hold a null id, so a null target would match all of them.
    if (target.IsNull()) return 0;
    return _store->KillWhere([target](const TweenCore& tween) { return tween.targetObject == target; }, complete);
}

int TweenSystem::KillAll(const void* key, bool complete) {
    // targetKey is null by default, so a null key would kill the tweens that have no key.
    if (!key) return 0;
    return _store->KillWhere([key](const TweenCore& tween) { return tween.targetKey == key; }, complete);
}

int TweenSystem::KillEverything(bool complete) {
    return _store->KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(ObjectId target) const {
    return !target.IsNull() &&
           _store->AnyLive([target](const TweenCore& tween) { return tween.targetObject == target; });
}

bool TweenSystem::IsTweening(const void* key) const {
    return key && _store->AnyLive([key](const TweenCore& tween) { return tween.targetKey == key; });
}

size_t TweenSystem::ActiveCount() const { return _store->ActiveCount(); }

}  // namespace engine
