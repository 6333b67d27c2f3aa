/*
 * Gives copyable handles to one shared load state, which the loader fills and Finish closes.
 * Callbacks wait in that state until then, and the accessors fall back to fixed values when a
 * handle has no state.
 */
#include "engine/content/AsyncOperation.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

// A static, because Key returns a reference that must outlive the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// Contains a standard exception from one callback so that the remaining ones still run.
void Notify(const AsyncOperation::CompletedCallback& callback, const AsyncOperation& operation) {
    try {
        callback(operation);
    } catch (const std::exception& error) {
        Log::Error("a completion callback of the load of {} failed: {}", operation.Key(), error.what());
    }
}

}  // namespace

const std::string& AsyncOperation::Key() const { return _state ? _state->key : EmptyText(); }

// A handle without a load counts as failed and therefore done, so nobody waits on it forever.
AsyncStatus AsyncOperation::Status() const { return _state ? _state->status : AsyncStatus::Failed; }

float AsyncOperation::PercentComplete() const { return _state ? _state->progress : 0.0f; }

const std::string& AsyncOperation::Error() const {
    static const std::string invalid = "no load was started";
    return _state ? _state->error : invalid;
}

std::shared_ptr<const ContentAsset> AsyncOperation::Asset() const { return _state ? _state->asset : nullptr; }

Scene* AsyncOperation::LoadedScene() const { return _state ? _state->scene : nullptr; }

void AsyncOperation::OnCompleted(CompletedCallback callback) const {
    if (!_state || IsDone()) {
        Notify(callback, *this);
        return;
    }
    _state->callbacks.push_back(std::move(callback));
}

WaitAwaiter AsyncOperation::Completion() const {
    // Captures the shared state, not this, so the wait outlives the handle.
    return WaitUntil([state = _state] { return !state || state->status != AsyncStatus::InProgress; });
}

void AsyncOperation::Finish(const std::shared_ptr<State>& state, AsyncStatus status) {
    // Set before the callbacks run: one that registers another callback then finds the load done
    // and has it called at once.
    state->status = status;
    state->progress = 1.0f;
    const AsyncOperation operation(state);
    // Emptying the list first releases the callbacks after this loop, along with any handles they
    // captured that would keep the state alive.
    for (const CompletedCallback& callback : std::exchange(state->callbacks, {})) Notify(callback, operation);
}

}  // namespace engine
