#include "game/services/analytics/sdk/LocalAppAnalyticsSdk.h"

#include <system_error>

namespace game {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

LocalAppAnalyticsSdk::LocalAppAnalyticsSdk(SdkDispatcher& dispatcher, EventRecorder& recorder, std::string appId,
                                           std::filesystem::path dataFolder)
    : _dispatcher(dispatcher), _recorder(recorder), _appId(std::move(appId)), _dataFolder(std::move(dataFolder)) {
    _pollerId = _dispatcher.AddPoller([this] { PollCheck(); });
}

LocalAppAnalyticsSdk::~LocalAppAnalyticsSdk() {
    _dispatcher.RemovePoller(_pollerId);
    if (_worker.joinable()) _worker.join();
}

DependencyStatus LocalAppAnalyticsSdk::Check(const std::string& appId, const std::filesystem::path& dataFolder) {
    if (appId.empty()) return DependencyStatus::UnavailableInvalid;
    if (dataFolder.empty()) return DependencyStatus::Available;
    std::error_code error;
    std::filesystem::create_directories(dataFolder / "analytics", error);
    return error ? DependencyStatus::UnavailablePermission : DependencyStatus::Available;
}

void LocalAppAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // One check at a time: a second request waits for the running one to end.
    if (_worker.joinable()) _worker.join();
    _continuation = std::move(continuation);
    _checkPending = true;
    _checkDueAt = _dispatcher.Now() + kCheckLatencySeconds;
    _worker = std::thread([this, appId = _appId, dataFolder = _dataFolder] {
        _checkStatus = static_cast<int>(Check(appId, dataFolder));
    });
}

void LocalAppAnalyticsSdk::WaitForDependencyCheck() {
    if (_worker.joinable()) _worker.join();
}

void LocalAppAnalyticsSdk::PollCheck() {
    // The answer comes a fixed time after the request, so every run with the same seed sees it on
    // the same frame; the check itself takes far less, and is waited for only if it has not ended.
    if (!_checkPending || _dispatcher.Now() < _checkDueAt) return;
    if (_worker.joinable()) _worker.join();
    _checkPending = false;
    const auto status = static_cast<DependencyStatus>(_checkStatus.load());
    if (status == DependencyStatus::Available && !_app) _app = AppAnalyticsApp{"[DEFAULT]"};
    auto continuation = std::move(_continuation);
    _continuation = nullptr;
    if (continuation) continuation(status);
}

void LocalAppAnalyticsSdk::LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    _recorder.Record({{"event", name}, {"params", parameters}});
}

}  // namespace game
