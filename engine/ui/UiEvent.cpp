#include "engine/ui/UiEvent.h"

#include <algorithm>

namespace engine {

UiEvent::Token UiEvent::AddListener(std::function<void()> listener, ObjectId owner) {
    const Token token = _nextToken++;
    _listeners.push_back(Listener{token, owner, std::move(listener)});
    return token;
}

bool UiEvent::RemoveListener(Token token) {
    return std::erase_if(_listeners, [token](const Listener& listener) { return listener.token == token; }) > 0;
}

void UiEvent::Invoke() {
    // A listener may add or remove listeners, even clear them all: run over a copy.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) {
        if (!listener.owner.IsNull() && !ObjectRegistry::Find(listener.owner)) continue;
        if (listener.call) listener.call();
    }
}

}  // namespace engine
