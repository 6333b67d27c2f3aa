#include "game/services/attribution/sdk/LocalAttributionSdk.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace game {

void LocalAttributionSdk::Start(const AttributionConfig& config) {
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
