#pragma once

#include "engine/input/Touch.h"

namespace engine {

class Input;

// Something that takes touches from Input. A touch that begins is offered to the handlers in
// order of priority; the first to claim it gets its moves and its end, and no one else does.
class TouchHandler {
public:
    TouchHandler() = default;
    TouchHandler(const TouchHandler&) = delete;
    TouchHandler& operator=(const TouchHandler&) = delete;
    virtual ~TouchHandler();

    // Returns whether this handler takes the touch.
    virtual bool OnTouchBegan(const Touch& touch) = 0;
    virtual void OnTouchMoved(const Touch& /*touch*/) {}
    // The claimed touch ended or was cancelled (touch.Phase tells which).
    virtual void OnTouchEnded(const Touch& /*touch*/) {}

protected:
    // Stops taking touches from the Input it was added to, if any.
    void StopListening();

private:
    friend class Input;
    Input* _input = nullptr;
};

}  // namespace engine
