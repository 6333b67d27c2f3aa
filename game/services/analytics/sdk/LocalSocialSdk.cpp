/*
 * Starts the social SDK through a delayed dispatcher action and turns app events into ordered JSON
 * records for the event sink.
 */
#include "game/services/analytics/sdk/LocalSocialSdk.h"

#include <stdexcept>

namespace game {

void LocalSocialSdk::Init(const std::string& appId, std::function<void()> onInitialized) {
    // Checked before _initStarted is set, so a refused call leaves Init free to be called again.
    if (appId.empty()) throw std::invalid_argument("the social application id is missing");
    if (_initStarted) return;
    _initStarted = true;
    _dispatcher.Post(_initLatencySeconds, [this, onInitialized = std::move(onInitialized)] {
        // Opened before the callback runs, so events the callback logs already count as after the
        // start.
        _events.Open();
        if (onInitialized) onInitialized();
    });
}

void LocalSocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options) {
    _dataProcessingOptions = options;
}

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<double> value,
                                 const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json event{{"event", name}};
    if (value) event["value"] = *value;
    event["params"] = parameters;
    _events.Add(std::move(event));
}

}  // namespace game
