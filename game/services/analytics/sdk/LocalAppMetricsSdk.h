#pragma once

#include "game/services/analytics/sdk/IAppMetricsSdk.h"
#include "game/services/core/SdkEventSink.h"

namespace game {

// Our own app metrics SDK; events before its activation are marked as such.
class LocalAppMetricsSdk : public IAppMetricsSdk {
public:
    explicit LocalAppMetricsSdk(EventRecorder& recorder) : _events(recorder) {}

    void Activate(const std::string& apiKey) override;
    bool IsActivated() const override { return _events.IsOpen(); }
    void ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;
    void ReportRevenue(const nlohmann::ordered_json& revenue) override;
    void ReportUserProfile(const nlohmann::ordered_json& attributes) override;
    void SendEventsBuffer() override;

private:
    SdkEventSink _events;
};

}  // namespace game
