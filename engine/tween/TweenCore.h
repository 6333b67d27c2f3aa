#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The state of one tween or tween sequence, behind its handles. The playhead is in seconds since
// the tween began playing, its delay included; every move of the playhead applies the value found
// there, so a jump (a completion, a sequence's rewind) lands on the same values as playing through.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    uint64_t id = 0;
    float duration = 0.0f;  // one loop, seconds
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool relative = false;
    ObjectId targetObject;
    const void* targetKey = nullptr;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    TweenCore* parent = nullptr;  // the sequence it plays in

    bool started = false;  // past its delay, start value read
    bool completed = false;
    bool killed = false;
    double position = 0.0;

    bool IsLive() const { return !killed && !completed; }
    bool TargetAlive() const { return targetObject.IsNull() || ObjectRegistry::Find(targetObject) != nullptr; }
    // Delay plus every loop; infinite for a tween that loops forever.
    double FullDuration() const;

    // Moves the playhead and applies the value there; calls OnUpdate, and OnComplete on reaching the end.
    void GoTo(double time);
    void Advance(double seconds) { GoTo(position + seconds); }
    // Jumps to the end (a tween that loops forever: the end of its current loop), calls OnComplete and
    // kills the tween. A tween whose target is gone is killed without touching anything.
    void CompleteNow();
    // Back to the start of its first loop, start value applied, ready to complete again.
    virtual void Rewind();
    virtual void CollectIds(std::vector<uint64_t>& ids) const { ids.push_back(id); }

protected:
    // Called once, when the playhead first passes the delay.
    virtual void Begin() = 0;
    // Applies the state at progress t (0..1) of the given loop; t already runs backwards on the way
    // back of a yoyo loop.
    virtual void Render(long loop, double t) = 0;

    bool IsBackwards(long loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

private:
    struct Place {
        long loop;
        double t;
        bool finished;
    };
    Place Locate(double local) const;
};

}  // namespace engine
