#pragma once

#include "game/services/core/EventRecorder.h"

#include <string>
#include <vector>

namespace game::testing_progression {

// The reward names of the "RewardedVideo" ad events the app metrics SDK received, in order.
inline std::vector<std::string> RewardNames(const EventRecorder& appMetrics) {
    std::vector<std::string> names;
    for (const auto& event : appMetrics.EventsNamed("Ad")) {
        if (event.contains("params") && event["params"].contains("RewardedVideo")) {
            names.push_back(event["params"]["RewardedVideo"].get<std::string>());
        }
    }
    return names;
}

// How many game analytics ad events of this action and placement arrived.
inline int AdEvents(const EventRecorder& gameAnalytics, const std::string& action, const std::string& placement) {
    int count = 0;
    for (const auto& event : gameAnalytics.EventsNamed("ad")) {
        count += event.value("action", "") == action && event.value("placement", "") == placement;
    }
    return count;
}

// How many progression events of this status arrived ("Start", "Complete", "Fail").
inline int ProgressionEvents(const EventRecorder& gameAnalytics, const std::string& status) {
    int count = 0;
    for (const auto& event : gameAnalytics.EventsNamed("progression")) count += event.value("status", "") == status;
    return count;
}

// How many design events of this id arrived.
inline int DesignEvents(const EventRecorder& gameAnalytics, const std::string& id) {
    int count = 0;
    for (const auto& event : gameAnalytics.EventsNamed("design")) count += event.value("id", "") == id;
    return count;
}

}  // namespace game::testing_progression
