#pragma once

#include <chrono>
#include <optional>

namespace game {

using LocalDateTime = std::chrono::local_seconds;
using LocalDate = std::chrono::local_days;

// The device's local date and time as the services read it (first launch, retention). Reads the
// system clock unless a fixed time is set, which tests use to stand hours or days later.
class ServicesClock {
public:
    LocalDateTime Now() const;
    LocalDate Today() const { return std::chrono::floor<std::chrono::days>(Now()); }

    void SetFixed(LocalDateTime now) { _fixed = now; }
    void Advance(std::chrono::seconds by);
    void UseSystemTime() { _fixed.reset(); }

    static LocalDateTime SystemLocalNow();

private:
    std::optional<LocalDateTime> _fixed;
};

}  // namespace game
