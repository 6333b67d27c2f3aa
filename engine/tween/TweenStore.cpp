/*
 * Owns the top-level tweens, advances them, and runs kills and queries over them. Add enters a
 * tween in both the play list and the id lookup, while Detach takes it out of the list alone, so a
 * nested tween can still be found by id. Tweens that end are only marked; ClearEnded frees them
 * when the outermost Update finishes, so no tween is destroyed by the store while the loop is
 * still using it.
 */
#include "engine/tween/TweenStore.h"

#include <algorithm>

namespace engine {

TweenCore& TweenStore::Add(std::unique_ptr<TweenCore> tween) {
    tween->id = _nextId++;
    TweenCore& added = *tween;
    _byId[added.id] = &added;
    _tweens.push_back(std::move(tween));
    return added;
}

TweenCore* TweenStore::Find(uint64_t id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

std::unique_ptr<TweenCore> TweenStore::Detach(uint64_t id) {
    for (auto& tween : _tweens) {
        // The slot stays (empty) so that an update going through the list keeps its place.
        if (tween && tween->id == id) return std::move(tween);
    }
    return nullptr;
}

void TweenStore::Update(float scaledSeconds, float unscaledSeconds) {
    // A callback may call Update again; the depth count keeps that inner call from erasing entries
    // under the outer loop.
    ++_updateDepth;
    // Goes by index up to the old size, because a callback that adds a tween may reallocate the
    // vector and invalidate iterators.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = _tweens[i].get();
        if (!tween || !tween->IsLive() || tween->paused) continue;
        const float seconds = tween->unscaled ? unscaledSeconds : scaledSeconds;
        // With no time passing there is nothing to move, once the start value has been read.
        if (seconds <= 0.0f && tween->started) continue;
        tween->Advance(seconds);
        if (tween->completed) tween->killed = true;
    }
    --_updateDepth;
    if (_updateDepth == 0) ClearEnded();
}

int TweenStore::KillWhere(const std::function<bool(const TweenCore&)>& pick, bool complete) {
    int killed = 0;
    // Tweens added by an OnComplete during this pass lie beyond count and are not killed.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = _tweens[i].get();
        if (!tween || !tween->IsLive() || !pick(*tween)) continue;
        if (complete) {
            tween->CompleteNow();
        } else {
            tween->killed = true;
        }
        ++killed;
    }
    return killed;
}

bool TweenStore::AnyLive(const std::function<bool(const TweenCore&)>& pick) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& tween) { return tween && tween->IsLive() && pick(*tween); });
}

size_t TweenStore::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                             [](const auto& tween) { return tween && tween->IsLive(); }));
}

void TweenStore::ClearEnded() {
    std::vector<uint64_t> ended;
    std::erase_if(_tweens, [&](const std::unique_ptr<TweenCore>& tween) {
        // Detach left this slot empty; the id stays in the lookup because the tween lives on
        // elsewhere.
        if (!tween) return true;
        if (tween->IsLive()) return false;
        // Ids must be read before the erase destroys the tween; dropping them afterwards keeps
        // Find from returning a dangling pointer.
        tween->CollectIds(ended);
        return true;
    });
    for (uint64_t id : ended) _byId.erase(id);
}

}  // namespace engine
