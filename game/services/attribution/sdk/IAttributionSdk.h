#pragma once

#include <functional>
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

// The outcome of checking a purchase's receipt with the store's servers.
enum class PurchaseVerificationState { Passed, Failed, Unknown, NotVerified };

const char* ToString(PurchaseVerificationState state);

// What a verification answers; no state at all when the check could not be made.
struct PurchaseVerificationResult {
    std::optional<PurchaseVerificationState> State;
    std::string Message;
};

// An Android subscription as the attribution SDK tracks it.
struct PlayStoreSubscription {
    std::string PriceMicros;
    std::string Currency;
    std::string Sku;
    std::string OrderId;
    std::string Signature;
    std::string PurchaseToken;
    std::string PurchaseTime;
};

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

    // Checks a purchase with the store; the answer arrives on the main thread on a later frame.
    using VerificationCallback = std::function<void(const PurchaseVerificationResult&)>;
    virtual void VerifyAndroidPurchase(const std::string& productId, const std::string& purchaseToken,
                                       const std::string& developerPayload, VerificationCallback callback) = 0;
    virtual void VerifyIosPurchase(const std::string& receipt, const std::string& transactionId,
                                   const std::string& productId, VerificationCallback callback) = 0;
    virtual void TrackPlayStoreSubscription(const PlayStoreSubscription& subscription) = 0;

    // The link the application was opened with, handed over for attribution. The SDK keeps it for
    // the game to read back (the latest one), well-formed or not: reading it is the game's job.
    virtual void OpenDeeplink(const std::string& link) = 0;
    // The link of this launch, or empty.
    virtual const std::string& LaunchDeeplink() const = 0;
};

}  // namespace game
