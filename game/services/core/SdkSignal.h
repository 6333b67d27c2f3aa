#pragma once

#include "engine/core/Object.h"
#include "engine/log/Log.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

// A callback list of an outside SDK. A handler tied to an engine object is skipped once that object
// is gone, so components never have to unsubscribe from an SDK that outlives them.
template <typename... Args>
class SdkSignal {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(Handler handler) { _handlers.push_back({std::nullopt, std::move(handler)}); }
    void Connect(const engine::Object& owner, Handler handler) {
        _handlers.push_back({owner.Id(), std::move(handler)});
    }
    void DisconnectAll() { _handlers.clear(); }
    size_t Count() const { return _handlers.size(); }

    void Emit(const Args&... args) const {
        const std::vector<Entry> snapshot = _handlers;
        for (const Entry& entry : snapshot) {
            if (entry.owner && !engine::ObjectRegistry::Find(*entry.owner)) continue;
            try {
                entry.handler(args...);
            } catch (const std::exception& error) {
                engine::Log::Error("[Vexaro SDK] An SDK event handler failed: {}", error.what());
            }
        }
    }

private:
    struct Entry {
        std::optional<engine::ObjectId> owner;
        Handler handler;
    };
    std::vector<Entry> _handlers;
};

}  // namespace game
