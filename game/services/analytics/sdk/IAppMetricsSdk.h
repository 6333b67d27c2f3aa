#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace game {

// The app metrics SDK: named events with parameters, revenue, and the user's profile.
class IAppMetricsSdk {
public:
    virtual ~IAppMetricsSdk() = default;

    // Throws std::invalid_argument without an API key.
    virtual void Activate(const std::string& apiKey) = 0;
    virtual bool IsActivated() const = 0;

    virtual void ReportEvent(const std::string& name,
                             const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object()) = 0;
    // price, currency, quantity, product id, payload and receipt, as the store gave them.
    virtual void ReportRevenue(const nlohmann::ordered_json& revenue) = 0;
    // Custom attributes of the user's profile, by name.
    virtual void ReportUserProfile(const nlohmann::ordered_json& attributes) = 0;
    virtual void SendEventsBuffer() = 0;
};

}  // namespace game
