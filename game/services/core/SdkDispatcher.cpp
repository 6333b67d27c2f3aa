/*
 * Runs posted callbacks and pollers from Pump, which OnInput feeds with the world's real time. A
 * pump first takes the due entries out of the pending list, runs them by due time and then posting
 * order, and runs the pollers last. There is no locking, so posting and pumping belong on one
 * thread.
 */
#include "game/services/core/SdkDispatcher.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void SdkDispatcher::Post(double delaySeconds, Callback callback) {
    _pending.push_back({_now + std::max(0.0, delaySeconds), _nextOrder++, _pumpCount, std::move(callback)});
}

int SdkDispatcher::AddPoller(Callback poll) {
    const int id = _nextPollerId++;
    _pollers.emplace(id, std::move(poll));
    return id;
}

void SdkDispatcher::RemovePoller(int id) { _pollers.erase(id); }

void SdkDispatcher::OnInput(engine::World& world) { Pump(world.GetTime().RealTime()); }

void SdkDispatcher::Pump(double realNow) {
    // Time does not run backwards here, even if a smaller value is passed in.
    _now = std::max(_now, realNow);
    const uint64_t pump = ++_pumpCount;

    std::vector<Entry> due;
    auto isDue = [&](const Entry& entry) { return entry.postedInPump < pump && entry.due <= _now + 1e-9; };
    for (Entry& entry : _pending) {
        if (isDue(entry)) due.push_back(std::move(entry));
    }
    // Moving an entry out emptied its callback but left its numbers intact, so isDue still matches
    // it here.
    std::erase_if(_pending, [&](const Entry& entry) { return !entry.callback || isDue(entry); });
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Entry& entry : due) Run(entry.callback);

    // A poller may remove itself or add another while it runs.
    std::vector<int> ids;
    for (const auto& [id, poll] : _pollers) ids.push_back(id);
    for (int id : ids) {
        auto found = _pollers.find(id);
        if (found == _pollers.end()) continue;
        // The copy keeps the function alive if the poller removes itself while running.
        Callback poll = found->second;
        Run(poll);
    }
}

void SdkDispatcher::Run(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        engine::Log::Error("[Vexaro SDK] An SDK callback failed: {}", error.what());
    }
}

}  // namespace game
