#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Each listener gets a token to remove it
// by; a listener added with an owner is skipped once that owner is destroyed. Listeners added or
// removed while the event runs take effect from its next run.
class UiEvent {
public:
    using Token = uint64_t;

    Token AddListener(std::function<void()> listener, ObjectId owner = {});
    bool RemoveListener(Token token);
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }
    void Invoke();

private:
    struct Listener {
        Token token;
        ObjectId owner;
        std::function<void()> call;
    };

    std::vector<Listener> _listeners;
    Token _nextToken = 1;
};

}  // namespace engine
