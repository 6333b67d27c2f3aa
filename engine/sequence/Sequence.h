#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class SequenceRunner;

// A timed sequence: a coroutine that waits in named seconds of scaled or real time, for the next
// frame, for a condition, or for another sequence. It does nothing until started on an owner
// component (Component::StartSequence), then runs at once up to its first wait.
class Sequence {
public:
    enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, Until, Child };

    struct promise_type {
        SequenceRunner* runner = nullptr;
        uint64_t id = 0;
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0.0;
        uint64_t waitFrame = 0;
        std::function<bool()> waitCondition;
        uint64_t waitChild = 0;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : _handle(handle) {}
    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (_handle) _handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a sequence inside another runs it on the same owner and resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle _handle;
};

struct WaitAwaiter {
    Sequence::WaitKind kind;
    double seconds;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time (slows down with the time scale).
inline WaitAwaiter Wait(double seconds) { return {Sequence::WaitKind::ScaledSeconds, seconds, {}}; }
// Waits this many seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) { return {Sequence::WaitKind::RealSeconds, seconds, {}}; }
// Resumes on the next frame.
inline WaitAwaiter NextFrame() { return {Sequence::WaitKind::NextFrame, 0.0, {}}; }
// Resumes on the first frame on which the condition holds (checked once per frame).
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {Sequence::WaitKind::Until, 0.0, std::move(condition)};
}

// Names one started sequence, to stop it or ask whether it still runs.
class SequenceHandle {
public:
    SequenceHandle() = default;
    SequenceHandle(SequenceRunner* runner, uint64_t id) : _runner(runner), _id(id) {}

    bool IsRunning() const;
    void Stop();
    uint64_t Id() const { return _id; }
    explicit operator bool() const { return IsRunning(); }

private:
    SequenceRunner* _runner = nullptr;
    uint64_t _id = 0;
};

}  // namespace engine
