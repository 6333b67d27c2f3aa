#pragma once

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenStore.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// Plays the tweens of one world. Added to the world as a system, it advances every tween once a
// frame in the animation phase, by the frame's scaled or unscaled seconds as each tween asks.
// A tween with a target object stops silently when that object is destroyed, without touching it.
class TweenSystem : public WorldSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system Tweens uses when a tween names no object of a world: the newest one still alive.
    static TweenSystem* Current();

    void OnAnimate(World& world) override;
    void Update(float scaledSeconds, float unscaledSeconds);

    // Tweens a value from what the getter reads when the tween starts (after its delay) to end.
    template <typename T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float durationSeconds) {
        return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end), durationSeconds);
    }

    // As To, with a shape that gives the value from start, end and eased progress; the shape's value at
    // progress 1 is where the tween ends.
    template <typename T>
    Tween Shaped(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float durationSeconds,
                 typename ValueTween<T>::Shape shape) {
        return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, std::move(shape)),
                   durationSeconds);
    }

    TweenSequence NewSequence();

    // Kills the top-level tweens on a target; returns how many.
    int KillAll(ObjectId target, bool complete = false);
    int KillAll(const void* key, bool complete = false);
    int KillEverything(bool complete = false);
    bool IsTweening(ObjectId target) const;
    bool IsTweening(const void* key) const;
    size_t ActiveCount() const;

    // The ease of new tweens (sequences start linear).
    void SetDefaultEase(Ease ease) { _store->defaultEase = ease; }
    Ease DefaultEase() const { return _store->defaultEase; }

private:
    Tween Add(std::unique_ptr<TweenCore> tween, float durationSeconds);

    std::shared_ptr<TweenStore> _store;
};

}  // namespace engine
