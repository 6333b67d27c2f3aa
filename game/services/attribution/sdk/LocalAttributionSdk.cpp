/*
 * Turns sessions, events, purchase checks, subscriptions and links into JSON records for one event
 * sink, without asking a store. Start opens the sink, and IsStarted reads whether it is open. Both
 * purchase checks meet in Verify, which records the outcome at once and hands it to the caller
 * through the dispatcher.
 */
#include "game/services/attribution/sdk/LocalAttributionSdk.h"

#include "engine/log/Log.h"
#include "game/services/attribution/Deeplink.h"

#include <stdexcept>

namespace game {

const char* ToString(PurchaseVerificationState state) {
    switch (state) {
        case PurchaseVerificationState::Passed: return "passed";
        case PurchaseVerificationState::Failed: return "failed";
        case PurchaseVerificationState::Unknown: return "unknown";
        case PurchaseVerificationState::NotVerified: return "not_verified";
    }
    return "?";
}

void LocalAttributionSdk::Start(const AttributionConfig& config) {
    // Checked first, so a refused start neither counts a session nor opens the sink.
    if (config.AppToken.empty()) throw std::invalid_argument("the attribution app token is missing");
    ++_sessions;
    _events.Add({{"event", "session"}, {"environment", config.Environment}, {"session", _sessions}});
    _events.Open();
}

void LocalAttributionSdk::TrackEvent(const AttributionEvent& event) {
    if (event.Token.empty()) {
        engine::Log::Warning("[Vexaro SDK] An attribution event without a token is not tracked");
        return;
    }
    nlohmann::ordered_json record{{"event", "event"}, {"token", event.Token}};
    if (event.Revenue) {
        record["revenue"] = *event.Revenue;
        record["currency"] = event.Currency;
    }
    if (!event.TransactionId.empty()) record["transaction_id"] = event.TransactionId;
    _events.Add(std::move(record));
}

}  // namespace game

namespace game {

// Fixes the result at the moment of the call: a later SetVerificationState does not alter an
// answer already posted. An incomplete purchase gets NotVerified whatever state is configured, and
// a configured state without a value is recorded as "none".
void LocalAttributionSdk::Verify(const char* platform, const std::string& productId, bool complete,
                                 VerificationCallback callback) {
    PurchaseVerificationResult result;
    if (complete) {
        result.State = _verification;
    } else {
        result.State = PurchaseVerificationState::NotVerified;
        result.Message = "the purchase lacks what the store needs to check it";
    }
    _events.Add({{"event", "verify_purchase"},
                 {"platform", platform},
                 {"product", productId},
                 {"state", result.State ? ToString(*result.State) : "none"}});
    // Posted even with no delay, because the interface promises the answer on a later frame; the
    // action owns its callback and result.
    _dispatcher.Post(0.0, [callback = std::move(callback), result] {
        if (callback) callback(result);
    });
}

void LocalAttributionSdk::VerifyAndroidPurchase(const std::string& productId, const std::string& purchaseToken,
                                                const std::string&, VerificationCallback callback) {
    // The purchase token only decides whether the check is complete; Verify never receives it.
    Verify("android", productId, !productId.empty() && !purchaseToken.empty(), std::move(callback));
}

void LocalAttributionSdk::VerifyIosPurchase(const std::string& receipt, const std::string& transactionId,
                                            const std::string& productId, VerificationCallback callback) {
    Verify("ios", productId, !receipt.empty() && !transactionId.empty() && !productId.empty(), std::move(callback));
}

// The signature, purchase token and purchase time are left out of the record.
void LocalAttributionSdk::TrackPlayStoreSubscription(const PlayStoreSubscription& subscription) {
    _events.Add({{"event", "subscription"},
                 {"sku", subscription.Sku},
                 {"price_micros", subscription.PriceMicros},
                 {"currency", subscription.Currency},
                 {"order_id", subscription.OrderId}});
}

}  // namespace game

namespace game {

// Keeps one character more than a link may have. A link of 300 characters is cut to 257, which
// Deeplink::Parse still refuses as too long; cut to 256, it could pass as a different, shorter
// link.
void LocalAttributionSdk::OpenDeeplink(const std::string& link) {
    // The file keeps no more of a link than a link of the game can hold.
    _deeplink = link.substr(0, Deeplink::kMaxLength + 1);
    _events.Add({{"event", "deeplink"}, {"link", _deeplink}});
}

}  // namespace game
