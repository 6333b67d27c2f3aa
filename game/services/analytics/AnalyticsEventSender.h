#pragma once

#include <string>

namespace game {

enum class ProgressionStatus { Start, Complete, Fail };

const char* ToString(ProgressionStatus status);

// The one entry point through which game code reports progression, design and ad events. Each call
// goes to the game analytics, app analytics and app metrics SDKs, in that order, each under the
// name and parameters that SDK expects. A failing SDK is logged and the others still get the event.
class AnalyticsEventSender {
public:
    // Game analytics: progression first_second. App analytics: status_first_second.
    // App metrics: progression_status {first: second}.
    static void SendProgressionEvent(ProgressionStatus status, const std::string& first, const std::string& second);

    // Game analytics: design event first with the value. App metrics: Design {first: value}.
    static void SendDesignEvent(const std::string& first, float second);
    // Game analytics: first:second. App metrics: Design {first: second}.
    static void SendDesignEvent(const std::string& first, const std::string& second);
    // Game analytics: first:second:third. App metrics: Design {first: second}.
    static void SendDesignEvent(const std::string& first, const std::string& second, const std::string& third);
    static void SendDesignEvent(const std::string& first, const std::string& second, float third);
    // Game analytics: first:second:third:fourth. App metrics: Design {first: second}.
    static void SendDesignEvent(const std::string& first, const std::string& second, float third, float fourth);

    // App metrics only: Design {first: [second, third]}.
    static void SendDesignPair(const std::string& first, const std::string& second, float third);

    // App metrics only: Ad {first: second}.
    static void SendAdEvent(const std::string& first, const std::string& second);

    // A number as it appears inside event names: the shortest general form (7 gives "7").
    static std::string NumberText(float value);
};

}  // namespace game
