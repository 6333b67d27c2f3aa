#pragma once

#include "engine/core/WorldSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace game {

// The main-thread side of the outside SDKs: their callbacks are posted here and delivered on a later
// frame, after a latency in real seconds, as mobile SDKs deliver theirs. Pumped once per frame
// before the components' frame hooks.
class SdkDispatcher : public engine::WorldSystem {
public:
    using Callback = std::function<void()>;

    // Delivers the callback on the first pump at least delaySeconds of real time from now, and never
    // in the pump that is running while it is posted.
    void Post(double delaySeconds, Callback callback);
    // Called on every pump, in the order added; an SDK polls its workers here.
    int AddPoller(Callback poll);
    void RemovePoller(int id);

    void Pump(double realNow);
    // Real seconds at the latest pump.
    double Now() const { return _now; }
    size_t PendingCount() const { return _pending.size(); }

    void OnInput(engine::World& world) override;

private:
    struct Entry {
        double due;
        uint64_t order;
        uint64_t postedInPump;
        Callback callback;
    };

    static void Run(const Callback& callback);

    std::vector<Entry> _pending;
    std::map<int, Callback> _pollers;
    double _now = 0.0;
    uint64_t _pumpCount = 0;
    uint64_t _nextOrder = 0;
    int _nextPollerId = 1;
};

}  // namespace game
