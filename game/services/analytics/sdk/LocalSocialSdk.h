/*
 * Hands app events to a sink that Init opens later through the dispatcher, and keeps the privacy
 * settings so they can be read back.
 */
#pragma once

#include "game/services/analytics/sdk/ISocialSdk.h"
#include "game/services/core/SdkDispatcher.h"
#include "game/services/core/SdkEventSink.h"

namespace game {

// Our own social SDK: starts a moment after Init; app events before that are marked as such.
class LocalSocialSdk : public ISocialSdk {
public:
    LocalSocialSdk(SdkDispatcher& dispatcher, EventRecorder& recorder, double initLatencySeconds = 0.2)
        : _dispatcher(dispatcher), _events(recorder), _initLatencySeconds(initLatencySeconds) {}

    void Init(const std::string& appId, std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return _events.IsOpen(); }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override { _advertiserIdCollection = enabled; }
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void LogAppEvent(const std::string& name, std::optional<double> value,
                     const nlohmann::ordered_json& parameters) override;

    bool AdvertiserIdCollectionEnabled() const { return _advertiserIdCollection; }
    const std::optional<std::vector<std::string>>& DataProcessingOptions() const { return _dataProcessingOptions; }

private:
    // Held by reference, and the action Init posts captures this object, so both must still exist
    // when that action runs.
    SdkDispatcher& _dispatcher;
    SdkEventSink _events;
    double _initLatencySeconds;
    // True from the first accepted Init, while IsInitialized waits for the sink to open; a
    // repeated Init is ignored and its callback never runs.
    bool _initStarted = false;
    bool _advertiserIdCollection = false;
    // Has no value until options are first set, so an empty list can be told from none given.
    std::optional<std::vector<std::string>> _dataProcessingOptions;
};

}  // namespace game
