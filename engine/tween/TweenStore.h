#pragma once

#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// The tweens of one tween system, shared with their handles (which hold it weakly, so a handle
// outliving its system reads as finished). Top-level tweens play in the order they were made; a
// tween made while the tweens play starts on the next update.
class TweenStore {
public:
    // Adds a new top-level tween and gives it its id.
    TweenCore& Add(std::unique_ptr<TweenCore> tween);
    // Any tween by id, nested ones included, until it is cleared away after it ended.
    TweenCore* Find(uint64_t id) const;
    // Takes a top-level tween out of the play list, to nest it in a sequence.
    std::unique_ptr<TweenCore> Detach(uint64_t id);

    void Update(float scaledSeconds, float unscaledSeconds);
    // Kills every live top-level tween the predicate picks; returns how many.
    int KillWhere(const std::function<bool(const TweenCore&)>& pick, bool complete);
    bool AnyLive(const std::function<bool(const TweenCore&)>& pick) const;
    size_t ActiveCount() const;

    Ease defaultEase = Ease::OutQuad;

private:
    void ClearEnded();

    std::vector<std::unique_ptr<TweenCore>> _tweens;
    std::unordered_map<uint64_t, TweenCore*> _byId;
    uint64_t _nextId = 1;
    int _updateDepth = 0;
};

}  // namespace engine
