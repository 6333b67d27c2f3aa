#pragma once

#include <chrono>

namespace engine {

// Where a windowed game reads the time between its frames: a monotonic clock in seconds. The real
// one reads the system's steady clock; tests give a fake one that moves as they say.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since some fixed moment; never goes back.
    virtual double Now() const = 0;
};

class SteadyFrameClock : public FrameClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace engine
