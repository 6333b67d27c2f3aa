#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

void SequenceCore::Insert(double at, std::unique_ptr<TweenCore> tween) {
    tween->parent = this;
    ExtendTo(at + tween->FullDuration());
    _lastStart = at;
    _entries.push_back(Entry{at, std::move(tween), {}, false});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    ExtendTo(at);
    _lastStart = at;
    _entries.push_back(Entry{at, nullptr, std::move(callback), false});
}

void SequenceCore::InsertInterval(double seconds) {
    _lastStart = _end;
    ExtendTo(_end + seconds);
}

void SequenceCore::ExtendTo(double end) {
    _end = std::max(_end, end);
    duration = static_cast<float>(_end);
}

void SequenceCore::Begin() {
    // Nested tweens may have had their options changed after they were placed.
    for (const Entry& entry : _entries) {
        if (entry.tween) ExtendTo(entry.start + entry.tween->FullDuration());
    }
}

void SequenceCore::Render(long loop, double t) {
    const bool backwards = IsBackwards(loop);
    if (loop != _currentLoop) {
        if (_currentLoop >= 0) {
            // Finish the loop that was playing, so its callbacks fire and its tweens end where they should.
            const bool wasBackwards = IsBackwards(_currentLoop);
            RenderAt(wasBackwards ? 0.0 : _end, wasBackwards);
            if (killed) return;
            for (Entry& entry : _entries) entry.fired = false;
            if (loopType == LoopType::Restart) RewindEntries();
        }
        _currentLoop = loop;
    }
    RenderAt(_end * EvaluateEase(ease, static_cast<float>(t)), backwards);
}

void SequenceCore::RenderAt(double time, bool backwards) {
    // Going backwards, later entries are undone first, so overlapping tweens of one value unwind in order.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count && !killed; ++i) {
        RenderEntry(_entries[backwards ? count - 1 - i : i], time, backwards);
    }
}

void SequenceCore::RenderEntry(Entry& entry, double time, bool backwards) {
    if (!entry.tween) {
        const bool reached = backwards ? time <= entry.start : time >= entry.start;
        if (reached && !entry.fired) {
            entry.fired = true;
            if (entry.callback) entry.callback();
        }
        return;
    }
    TweenCore& tween = *entry.tween;
    if (tween.killed) return;
    double local = time - entry.start;
    if (local < 0.0) {
        if (!tween.started) return;
        local = tween.delay;  // before its place: back at its start value
    }
    local = std::min(local, tween.FullDuration());
    if (tween.started && local == tween.position) return;
    tween.GoTo(local);
}

void SequenceCore::RewindEntries() {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        entry->fired = false;
        if (entry->tween) entry->tween->Rewind();
    }
}

void SequenceCore::Rewind() {
    RewindEntries();
    _currentLoop = -1;
    TweenCore::Rewind();
}

void SequenceCore::CollectIds(std::vector<uint64_t>& ids) const {
    TweenCore::CollectIds(ids);
    for (const Entry& entry : _entries) {
        if (entry.tween) entry.tween->CollectIds(ids);
    }
}

}  // namespace engine
