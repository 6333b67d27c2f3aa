#pragma once

#include "game/services/analytics/sdk/IAppMetricsSdk.h"
#include "game/services/core/SdkEventQueue.h"

namespace game {

// Our own app metrics SDK: events wait until it is activated.
class LocalAppMetricsSdk : public IAppMetricsSdk {
public:
    explicit LocalAppMetricsSdk(EventRecorder& recorder) : _queue(recorder) {}

    void Activate(const std::string& apiKey) override;
    bool IsActivated() const override { return _queue.IsOpen(); }
    void ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;
    void ReportRevenue(const nlohmann::ordered_json& revenue) override;
    void ReportUserProfile(const nlohmann::ordered_json& attributes) override;
    void SendEventsBuffer() override;

private:
    SdkEventQueue _queue;
};

}  // namespace game
