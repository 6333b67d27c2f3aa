/*
 * Builds a sequence's timeline by moving existing tweens out of the store's play list and into the
 * sequence. Every builder call passes through Building(), which turns away a sequence that has
 * ended or begun to play. A call that is turned away changes nothing and still returns the handle,
 * so a chain of calls carries on.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenStore.h"

#include <algorithm>

namespace engine {

SequenceCore* TweenSequence::Building() {
    auto* sequence = dynamic_cast<SequenceCore*>(Core());
    if (!sequence || !sequence->IsLive()) return nullptr;
    // The position test catches a sequence still inside its delay, where started is not set yet.
    if (sequence->started || sequence->position > 0.0) {
        Log::Warning("Tween sequence {} has started; it can no longer be changed", Id());
        return nullptr;
    }
    return sequence;
}

void TweenSequence::Add(Place place, double atSeconds, const Tween& tween) {
    SequenceCore* sequence = Building();
    if (!sequence) return;
    std::shared_ptr<TweenStore> store = Store();
    TweenCore* nested = store->Find(tween.Id());
    if (!nested || !nested->IsLive() || nested->parent || nested->started || nested->position > 0.0) {
        Log::Warning("Tween {} cannot join sequence {}: it is gone, started or already nested", tween.Id(), Id());
        return;
    }
    // Starts at the sequence itself and climbs to its outermost parent, since nesting any of these
    // would make a tween own itself.
    for (const TweenCore* ancestor = sequence; ancestor; ancestor = ancestor->parent) {
        if (ancestor == nested) {
            Log::Warning("Tween sequence {} cannot contain itself", Id());
            return;
        }
    }
    // FullDuration() is infinite while loops is negative; a single loop gives the tween a finite
    // length on the timeline.
    if (nested->loops < 0) nested->loops = 1;
    const double at = place == Place::Append ? sequence->End()
                      : place == Place::Join ? sequence->LastStart()
                                             : atSeconds;
    // Detach hands over ownership but leaves the id in the store's lookup, so the tween's own
    // handle still finds it.
    sequence->Insert(std::max(0.0, at), store->Detach(tween.Id()));
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    Add(Place::Append, 0.0, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    Add(Place::Join, 0.0, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const Tween& tween) {
    Add(Place::At, atSeconds, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = Building()) sequence->InsertInterval(std::max(0.0f, seconds));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Building()) sequence->InsertCallback(sequence->End(), std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceCore* sequence = Building()) sequence->InsertCallback(std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}

}  // namespace engine
