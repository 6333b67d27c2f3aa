#pragma once

#include "game/services/core/EventRecorder.h"

namespace game {

// The events one SDK receives, recorded as they arrive. Events that arrive before the SDK is
// started are kept too, marked "before_start": the SDK holds them until it starts, and nothing the
// game reported is missing from its file.
class SdkEventSink {
public:
    explicit SdkEventSink(EventRecorder& recorder) : _recorder(recorder) {}

    void Add(nlohmann::ordered_json event);
    void Open() { _open = true; }
    bool IsOpen() const { return _open; }

private:
    EventRecorder& _recorder;
    bool _open = false;
};

}  // namespace game
