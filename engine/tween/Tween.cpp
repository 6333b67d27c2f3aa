#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenStore.h"

#include <algorithm>

namespace engine {

TweenCore* Tween::Core() const {
    std::shared_ptr<TweenStore> store = _store.lock();
    return store ? store->Find(_id) : nullptr;
}

bool Tween::IsActive() const {
    for (const TweenCore* core = Core(); core; core = core->parent) {
        if (!core->IsLive()) return false;
        if (!core->parent) return true;
    }
    return false;
}

bool Tween::IsPlaying() const {
    const TweenCore* core = Core();
    return IsActive() && !core->paused;
}

float Tween::Duration() const {
    const TweenCore* core = Core();
    return core ? core->duration : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* core = Core()) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* core = Core()) core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* core = Core()) {
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenCore* core = Core()) core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* core = Core()) {
        if (core->started) {
            Log::Warning("Tween {}: SetRelative after it started has no effect", _id);
        } else {
            core->relative = relative;
        }
    }
    return *this;
}

Tween& Tween::SetTarget(ObjectId target) {
    if (TweenCore* core = Core()) core->targetObject = target;
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    if (TweenCore* core = Core()) core->targetKey = key;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* core = Core()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* core = Core()) core->onUpdate = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (TweenCore* core = Core()) core->paused = true;
}

void Tween::Play() {
    if (TweenCore* core = Core()) core->paused = false;
}

void Tween::Kill(bool complete) {
    TweenCore* core = Core();
    if (!core || !core->IsLive()) return;
    if (core->parent) {
        Log::Warning("Tween {} plays inside a sequence; kill the sequence instead", _id);
        return;
    }
    if (complete) {
        core->CompleteNow();
    } else {
        core->killed = true;
    }
}

}  // namespace engine
