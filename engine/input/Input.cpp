/*
 * Queues touches and hands them out in the input phase. A new touch is offered to handlers from
 * highest priority down; the first to return true owns it and alone gets its moves and its end.
 * _down holds the fingers now down, _frame the touches handled since the last ProcessQueued began.
 * Handler and Input point at each other, so adding, removing and both destructors must keep the
 * two sides in step.
 */
#include "engine/input/Input.h"

#include "engine/input/TouchHandler.h"

#include <algorithm>

namespace engine {

TouchHandler::~TouchHandler() { StopListening(); }

void TouchHandler::StopListening() {
    if (_input) _input->RemoveHandler(*this);
}

Input::~Input() {
    // Handlers may outlive the Input; with the pointer cleared, their own destructor does nothing
    // here.
    for (const Registered& entry : _handlers) entry.handler->_input = nullptr;
}

void Input::OnInput(World&) { ProcessQueued(); }

void Input::OnApplicationPause(World&, bool paused) {
    if (paused) CancelAll();
}

void Input::ProcessQueued() {
    _frame.clear();
    // Handlers may push more touches while these are handed out; those wait for the next phase.
    std::vector<Touch> queued = std::move(_queued);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    _queued.clear();
    for (const Touch& touch : queued) Handle(touch);
}

void Input::CancelAll() {
    // Ids are copied first because Handle erases from _down; sorting makes the cancel order
    // independent of the map's.
    std::vector<int> ids;
    for (const auto& [id, down] : _down) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        const glm::vec2 position = _down[id].position;
        Handle({id, TouchPhase::Canceled, position});
    }
}

std::optional<glm::vec2> Input::Position(int id) const {
    auto found = _down.find(id);
    if (found == _down.end()) return std::nullopt;
    return found->second.position;
}

void Input::AddHandler(TouchHandler& handler, int priority) {
    // Adding again keeps the old place and priority; to change them, remove the handler first.
    if (handler._input == this) return;
    if (handler._input) handler._input->RemoveHandler(handler);
    handler._input = this;
    // After every handler of the same priority, so earlier ones keep going first.
    auto at = std::find_if(_handlers.begin(), _handlers.end(), [&](const Registered& entry) { return entry.priority < priority; });
    // With priorities 10, 5, 0 registered, a new 5 goes just before the 0.
    _handlers.insert(at, Registered{&handler, priority});
}

void Input::RemoveHandler(TouchHandler& handler) {
    if (handler._input != this) return;
    handler._input = nullptr;
    std::erase_if(_handlers, [&](const Registered& entry) { return entry.handler == &handler; });
    // Its touches stay down but now belong to no one.
    for (auto& [id, down] : _down) {
        // The owner is not told the touch ended; a handler that leaves must reset its own state.
        if (down.owner == &handler) down.owner = nullptr;
    }
}

void Input::Handle(const Touch& touch) {
    const bool isDown = IsDown(touch.Id);
    switch (touch.Phase) {
        case TouchPhase::Began:
            // A second Began for a finger still down first cancels the old touch where it was last
            // seen, so its owner lets go before the id is reused.
            if (isDown) Finish(touch.Id, {touch.Id, TouchPhase::Canceled, _down[touch.Id].position});
            Began(touch);
            break;
        case TouchPhase::Moved:
            if (!isDown) return;
            // Stored before the owner is called, so Position already gives the new point inside
            // the callback.
            _down[touch.Id].position = touch.Position;
            _frame.push_back(touch);
            if (TouchHandler* owner = _down[touch.Id].owner) owner->OnTouchMoved(touch);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (isDown) Finish(touch.Id, touch);
            break;
    }
}

void Input::Began(const Touch& touch) {
    // Recorded before any offer, and kept without an owner if no handler takes it.
    _down[touch.Id] = Down{touch.Position, nullptr};
    _frame.push_back(touch);
    // A handler may add or remove handlers when offered a touch: offer to a snapshot, skipping
    // any that left meanwhile.
    const std::vector<Registered> handlers = _handlers;
    for (const Registered& entry : handlers) {
        if (entry.handler->_input != this) continue;
        if (entry.handler->OnTouchBegan(touch)) {
            // Looked up afresh, since the handler may have ended this touch, for instance through
            // CancelAll; indexing would put it back as down.
            auto found = _down.find(touch.Id);
            if (found != _down.end()) found->second.owner = entry.handler;
            return;
        }
    }
}

void Input::Finish(int id, const Touch& touch) {
    TouchHandler* owner = _down[id].owner;
    // The owner is read before this erase, and the touch is already gone from _down when
    // OnTouchEnded runs.
    _down.erase(id);
    _frame.push_back(touch);
    if (owner) owner->OnTouchEnded(touch);
}

}  // namespace engine
