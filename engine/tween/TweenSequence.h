#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class SequenceCore;

// A handle to a tween sequence: tweens, intervals and callbacks on one timeline, played, looped and
// killed as one tween. Build it in the frame it is made; a sequence that has started playing, and a
// tween that has started or already sits in a sequence, cannot be added (a warning says so).
// A nested tween that loops forever plays once; nested tweens follow the sequence's clock (its
// SetUpdate, Pause and Play), not their own.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    TweenSequence(std::weak_ptr<TweenStore> store, uint64_t id) : Tween(std::move(store), id) {}

    // At the current end of the timeline.
    TweenSequence& Append(const Tween& tween);
    // At the same time as the last entry added.
    TweenSequence& Join(const Tween& tween);
    // At a time on the timeline, in seconds from its start.
    TweenSequence& Insert(float atSeconds, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    enum class Place { Append, Join, At };
    void Add(Place place, double atSeconds, const Tween& tween);
    SequenceCore* Building();
};

}  // namespace engine
