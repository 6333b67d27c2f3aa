#pragma once

#include <string>

namespace game {

enum class ProgressionStatus { Start, Complete, Fail };

// The one entry point through which game code reports progression, design and ad events.
class AnalyticsEventSender {
public:
    static void SendProgressionEvent(ProgressionStatus status, const std::string& first, const std::string& second);
};

}  // namespace game
