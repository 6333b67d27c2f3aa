#pragma once

#include "engine/core/Object.h"
#include "game/base/EventName.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace game {

// The game's publish/subscribe bus: argument-less handlers by event name, raised synchronously in
// subscription order. A handler is identified by its owner and method, so a handler built again
// for the same pair unsubscribes the first; handlers of destroyed owners are skipped.
class EventManager {
public:
    struct Handler {
        const void* owner = nullptr;
        const std::type_info* ownerType = nullptr;
        std::array<unsigned char, 16> method{};
        std::optional<engine::ObjectId> ownerId;  // set when the owner is an engine object
        std::function<void()> call;

        bool SameAs(const Handler& other) const {
            return owner == other.owner && *ownerType == *other.ownerType && method == other.method;
        }
    };

    template <typename Owner>
    static Handler MakeHandler(Owner* owner, void (Owner::*method)()) {
        static_assert(sizeof(method) <= sizeof(Handler::method));
        Handler handler;
        handler.owner = owner;
        handler.ownerType = &typeid(Owner);
        std::memcpy(handler.method.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            handler.ownerId = static_cast<engine::Object*>(owner)->Id();
        }
        handler.call = [owner, method] { (owner->*method)(); };
        return handler;
    }

    static void Init();
    static bool IsInitialized();
    // Drops the whole table: a new run (or a test) starts from an empty bus.
    static void Shutdown();

    static void Subscribe(EventName name, Handler handler);
    static void Unsubscribe(EventName name, const Handler& handler);
    static void Raise(EventName name);

    template <typename Owner>
    static void Subscribe(EventName name, Owner* owner, void (Owner::*method)()) {
        Subscribe(name, MakeHandler(owner, method));
    }
    template <typename Owner>
    static void Unsubscribe(EventName name, Owner* owner, void (Owner::*method)()) {
        Unsubscribe(name, MakeHandler(owner, method));
    }

    static size_t HandlerCount(EventName name);
};

}  // namespace game
