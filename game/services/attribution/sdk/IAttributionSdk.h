#pragma once

#include <optional>
#include <string>

namespace game {

struct AttributionConfig {
    std::string AppToken;
    std::string Environment = "sandbox";
};

// One tracked event: its event token, and revenue when it carries some.
struct AttributionEvent {
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
    std::string TransactionId;
};

// An event that is only its token.
inline AttributionEvent TokenEvent(std::string token) {
    AttributionEvent event;
    event.Token = std::move(token);
    return event;
}

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The attribution SDK: sessions, event tokens and the tracking authorisation.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // Starts (or, when started before, resumes) a session. Throws std::invalid_argument without an
    // app token.
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual TrackingAuthorizationStatus AuthorizationStatus() const = 0;
};

}  // namespace game
