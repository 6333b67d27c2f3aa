#include "game/services/analytics/sdk/LocalAppMetricsSdk.h"

#include <stdexcept>

namespace game {

void LocalAppMetricsSdk::Activate(const std::string& apiKey) {
    if (apiKey.empty()) throw std::invalid_argument("the app metrics API key is missing");
    _events.Open();
}

void LocalAppMetricsSdk::ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    _events.Add({{"event", name}, {"params", parameters}});
}

void LocalAppMetricsSdk::ReportRevenue(const nlohmann::ordered_json& revenue) {
    // A real SDK passes the receipt's signature on to its servers; our record keeps no copy of it.
    nlohmann::ordered_json kept = revenue;
    if (kept.contains("receipt") && kept["receipt"].is_object() && kept["receipt"].contains("signature")) {
        kept["receipt"].erase("signature");
    }
    _events.Add({{"event", "revenue"}, {"revenue", kept}});
}

void LocalAppMetricsSdk::ReportUserProfile(const nlohmann::ordered_json& attributes) {
    _events.Add({{"event", "user_profile"}, {"attributes", attributes}});
}

void LocalAppMetricsSdk::SendEventsBuffer() { _events.Add({{"event", "send_events_buffer"}}); }

}  // namespace game
