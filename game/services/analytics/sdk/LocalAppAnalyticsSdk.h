#pragma once

#include "game/services/analytics/sdk/IAppAnalyticsSdk.h"
#include "game/services/core/EventRecorder.h"
#include "game/services/core/SdkDispatcher.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>

namespace game {

// Our own app analytics SDK. Its dependency check looks at its configuration (the application id)
// and at the analytics folder, on a worker thread.
class LocalAppAnalyticsSdk : public IAppAnalyticsSdk {
public:
    LocalAppAnalyticsSdk(SdkDispatcher& dispatcher, EventRecorder& recorder, std::string appId,
                         std::filesystem::path dataFolder);
    ~LocalAppAnalyticsSdk() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;
    const AppAnalyticsApp* DefaultInstance() const override { return _app ? &*_app : nullptr; }
    void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;

    // Blocks until a running check has finished (its continuation still comes with the next pump).
    void WaitForDependencyCheck();
    bool IsCheckPending() const { return _checkPending; }

private:
    static DependencyStatus Check(const std::string& appId, const std::filesystem::path& dataFolder);
    void PollCheck();

    SdkDispatcher& _dispatcher;
    EventRecorder& _recorder;
    std::string _appId;
    std::filesystem::path _dataFolder;
    int _pollerId = 0;

    static constexpr double kCheckLatencySeconds = 0.1;

    std::thread _worker;
    bool _checkPending = false;
    double _checkDueAt = 0.0;
    std::atomic<int> _checkStatus{0};
    std::function<void(DependencyStatus)> _continuation;
    std::optional<AppAnalyticsApp> _app;
};

}  // namespace game
