#include "game/base/EventManager.h"

#include "engine/log/Log.h"

#include <memory>

namespace game {

namespace {

using Table = std::map<EventName, std::vector<EventManager::Handler>>;

std::unique_ptr<Table>& EventTable() {
    static std::unique_ptr<Table> table;
    return table;
}

bool IsOwnerGone(const EventManager::Handler& handler) {
    return handler.ownerId && !engine::ObjectRegistry::Find(*handler.ownerId);
}

}  // namespace

void EventManager::Init() {
    if (!EventTable()) EventTable() = std::make_unique<Table>();
}

bool EventManager::IsInitialized() { return EventTable() != nullptr; }

void EventManager::Shutdown() { EventTable().reset(); }

void EventManager::Subscribe(EventName name, Handler handler) {
    Init();
    std::vector<Handler>& handlers = (*EventTable())[name];
    // Owners come and go all game long (every enemy subscribes): the gone are dropped here and
    // after each raise, so the lists hold the living only.
    std::erase_if(handlers, IsOwnerGone);
    handlers.push_back(std::move(handler));
}

void EventManager::Unsubscribe(EventName name, const Handler& handler) {
    if (!EventTable()) return;
    auto found = EventTable()->find(name);
    if (found == EventTable()->end()) return;
    std::erase_if(found->second, [&](const Handler& registered) { return registered.SameAs(handler); });
}

void EventManager::Raise(EventName name) {
    if (!EventTable()) return;
    auto found = EventTable()->find(name);
    if (found == EventTable()->end()) return;
    // Handlers added or removed while raising take effect from the next raise.
    const std::vector<Handler> snapshot = found->second;
    for (const Handler& handler : snapshot) {
        if (IsOwnerGone(handler)) continue;
        try {
            handler.call();
        } catch (const std::exception& error) {
            engine::Log::Error("a handler of {} failed: {}", ToString(name), error.what());
        }
    }
    // A handler may have shut the bus down or dropped this event's list.
    if (!EventTable()) return;
    if (auto after = EventTable()->find(name); after != EventTable()->end()) std::erase_if(after->second, IsOwnerGone);
}

size_t EventManager::HandlerCount(EventName name) {
    if (!EventTable()) return 0;
    auto found = EventTable()->find(name);
    return found == EventTable()->end() ? 0 : found->second.size();
}

}  // namespace game
