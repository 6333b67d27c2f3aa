#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

TweenCore::Place TweenCore::Locate(double local) const {
    const double length = duration;
    const long lastLoop = loops > 0 ? loops - 1 : 0;
    Place place{lastLoop, 1.0, true};
    if (length > 0.0 && (loops < 0 || local < length * loops)) {
        place.loop = static_cast<long>(std::floor(local / length));
        place.t = (local - static_cast<double>(place.loop) * length) / length;
        place.finished = false;
    }
    if (IsBackwards(place.loop)) place.t = 1.0 - place.t;
    return place;
}

void TweenCore::GoTo(double time) {
    if (killed) return;
    position = time;
    if (time < delay) return;
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    if (!started) {
        started = true;
        Begin();
    }
    const Place place = Locate(time - delay);
    Render(place.loop, place.t);
    // Callbacks below may kill this tween (or complete it) from inside.
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed || !place.finished || completed) return;
    completed = true;
    if (onComplete) onComplete();
}

void TweenCore::CompleteNow() {
    if (killed) return;
    if (!completed) {
        if (loops >= 0) {
            GoTo(std::max(position, FullDuration()));
        } else if (!TargetAlive()) {
            killed = true;
        } else {
            if (!started) {
                started = true;
                Begin();
            }
            const double local = std::max(0.0, position - delay);
            const long loop = duration > 0.0f ? static_cast<long>(std::floor(local / duration)) : 0;
            Render(loop, IsBackwards(loop) ? 0.0 : 1.0);
            completed = true;
            if (!killed && onComplete) onComplete();
        }
    }
    killed = true;
}

void TweenCore::Rewind() {
    position = 0.0;
    completed = false;
}

}  // namespace engine
