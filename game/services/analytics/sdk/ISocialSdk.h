#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The social SDK: app events, advertiser-id collection and data-processing options.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    // Starts the SDK for the application id; onInitialized runs on a later frame. Throws
    // std::invalid_argument without an application id.
    virtual void Init(const std::string& appId, std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> value = std::nullopt,
                             const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object()) = 0;
};

}  // namespace game
