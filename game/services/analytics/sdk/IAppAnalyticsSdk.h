#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace game {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableOther,
};

const char* ToString(DependencyStatus status);

// The app analytics SDK's application object, there once its dependencies are confirmed.
struct AppAnalyticsApp {
    std::string Name;
};

// The app analytics SDK: named events with parameters, and a check of its dependencies that runs
// off the main thread.
class IAppAnalyticsSdk {
public:
    virtual ~IAppAnalyticsSdk() = default;

    // The check itself runs on a worker thread, which only sets flags; the continuation is called
    // on the main thread, on a later frame, with the check's result.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
    // Set once a check has reported the dependencies available.
    virtual const AppAnalyticsApp* DefaultInstance() const = 0;

    virtual void LogEvent(const std::string& name,
                          const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object()) = 0;
};

}  // namespace game
