#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class TweenStore;
class TweenCore;

// How a looping tween starts each new loop: from its start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// A handle to one running tween or tween sequence. Copies name the same tween. Once the tween has
// finished or been killed (or its system is gone) every call on the handle does nothing, so a
// component may keep a handle for as long as it likes.
//
// Options are read as the tween plays, so set them right after creating it, in the same frame:
//     Tweens::DoScale(icon, 1.2f, 0.05f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete(...);
class Tween {
public:
    Tween() = default;
    Tween(std::weak_ptr<TweenStore> store, uint64_t id) : _store(std::move(store)), _id(id) {}

    uint64_t Id() const { return _id; }
    // True until the tween finishes or is killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Length of one loop in seconds, without the delay (a sequence: the span of its contents).
    float Duration() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times to play; -1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled (real) time, so it plays on while the game is slowed or paused.
    Tween& SetUpdate(bool unscaled);
    // The end value is an offset from the start value (a rotation: applied after it).
    Tween& SetRelative(bool relative = true);
    // A tween on an object dies silently with it; KillAll(target) finds it.
    Tween& SetTarget(ObjectId target);
    Tween& SetTarget(const Object& target) { return SetTarget(target.Id()); }
    // A plain identity for KillAll(key); no lifetime check.
    Tween& SetTarget(const void* key);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    void Pause();
    void Play();
    // Stops the tween. With complete, it first jumps to its end value and calls OnComplete.
    // A tween that plays inside a sequence is controlled through its sequence only.
    void Kill(bool complete = false);

protected:
    TweenCore* Core() const;
    std::shared_ptr<TweenStore> Store() const { return _store.lock(); }

private:
    std::weak_ptr<TweenStore> _store;
    uint64_t _id = 0;
};

}  // namespace engine
