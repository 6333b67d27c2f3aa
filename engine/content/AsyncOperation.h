#pragma once

#include "engine/content/ContentAsset.h"
#include "engine/sequence/Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class AsyncStatus { InProgress, Succeeded, Failed };

// A load in progress, shared by whoever holds a copy: its progress (0..1), whether it is done and
// how it ended, the error of a failed load, and what it produced (a content asset or a scene).
// Loads finish on a later frame than the one that started them.
class AsyncOperation {
public:
    using CompletedCallback = std::function<void(const AsyncOperation&)>;

    AsyncOperation() = default;

    bool IsValid() const { return static_cast<bool>(_state); }
    const std::string& Key() const;
    AsyncStatus Status() const;
    bool IsDone() const { return Status() != AsyncStatus::InProgress; }
    bool Succeeded() const { return Status() == AsyncStatus::Succeeded; }
    float PercentComplete() const;
    const std::string& Error() const;
    // Null unless a content load succeeded.
    std::shared_ptr<const ContentAsset> Asset() const;
    // Null unless a scene load succeeded.
    Scene* LoadedScene() const;

    // Called once when the load ends, on the main thread; at once when it has already ended.
    void OnCompleted(CompletedCallback callback) const;
    // For a sequence: co_await operation.Completion();
    WaitAwaiter Completion() const;

    // Driven by the loader.
    struct State {
        std::string key;
        AsyncStatus status = AsyncStatus::InProgress;
        float progress = 0.0f;
        std::string error;
        std::shared_ptr<const ContentAsset> asset;
        Scene* scene = nullptr;
        std::vector<CompletedCallback> callbacks;
    };
    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}
    static void Finish(const std::shared_ptr<State>& state, AsyncStatus status);

private:
    std::shared_ptr<State> _state;
};

}  // namespace engine
