#pragma once

#include "game/services/core/EventRecorder.h"

#include <deque>

namespace game {

// Holds the events an SDK receives before it is started and hands them on, in order, once it is.
// Past the cap the oldest held events are dropped, as the SDKs' own stores do.
class SdkEventQueue {
public:
    explicit SdkEventQueue(EventRecorder& recorder, size_t cap = 2000) : _recorder(recorder), _cap(cap) {}

    void Add(nlohmann::ordered_json event);
    // From now on events go straight through; the held ones go first.
    void Open();
    bool IsOpen() const { return _open; }
    size_t HeldCount() const { return _held.size(); }

private:
    EventRecorder& _recorder;
    size_t _cap;
    std::deque<nlohmann::ordered_json> _held;
    bool _open = false;
    bool _dropLogged = false;
};

}  // namespace game
