#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A tween sequence: tweens and callbacks placed on one timeline, played together as one tween.
// Each nested tween reads its start value when the timeline first reaches it.
class SequenceCore final : public TweenCore {
public:
    // Places a tween (its own delay and loops included) at a time on the timeline.
    void Insert(double at, std::unique_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    // Lengthens the timeline by an empty stretch at its end.
    void InsertInterval(double seconds);
    // Where Append puts the next entry, and where Join puts it.
    double End() const { return _end; }
    double LastStart() const { return _lastStart; }

    void Rewind() override;
    void CollectIds(std::vector<uint64_t>& ids) const override;

protected:
    void Begin() override;
    void Render(long loop, double t) override;

private:
    struct Entry {
        double start = 0.0;
        std::unique_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void ExtendTo(double end);
    void RenderAt(double time, bool backwards);
    void RenderEntry(Entry& entry, double time, bool backwards);
    void RewindEntries();

    std::vector<Entry> _entries;
    double _end = 0.0;
    double _lastStart = 0.0;
    long _currentLoop = -1;
};

}  // namespace engine
