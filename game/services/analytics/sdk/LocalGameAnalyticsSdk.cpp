#include "game/services/analytics/sdk/LocalGameAnalyticsSdk.h"

#include "game/services/ads/sdk/IAdMediationSdk.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace game {

namespace {

bool IsHexOfLength(const std::string& text, size_t length) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

const char* ToString(GameProgressionStatus status) {
    switch (status) {
        case GameProgressionStatus::Start: return "Start";
        case GameProgressionStatus::Complete: return "Complete";
        case GameProgressionStatus::Fail: return "Fail";
    }
    return "?";
}

const char* ToString(GameAdAction action) {
    switch (action) {
        case GameAdAction::Show: return "show";
        case GameAdAction::RewardReceived: return "reward_received";
        case GameAdAction::FailedShow: return "failed_show";
        case GameAdAction::Clicked: return "clicked";
    }
    return "?";
}

const char* ToString(GameAdType type) {
    switch (type) {
        case GameAdType::Video: return "video";
        case GameAdType::RewardedVideo: return "rewarded_video";
        case GameAdType::Interstitial: return "interstitial";
        case GameAdType::Banner: return "banner";
    }
    return "?";
}

void LocalGameAnalyticsSdk::Initialize(const std::string& gameKey, const std::string& secretKey) {
    // The service's keys: a 32-digit game key and a 40-digit secret key, in hexadecimal.
    if (!IsHexOfLength(gameKey, 32) || !IsHexOfLength(secretKey, 40)) {
        throw std::invalid_argument("the game key or the secret key is not valid");
    }
    _events.Open();
}

void LocalGameAnalyticsSdk::SubscribeToAdImpressions(IAdMediationSdk& mediation) {
    if (_subscribed) return;
    _subscribed = true;
    mediation.OnAdRevenuePaid.Connect([this](const AdInfo& info) {
        _events.Add({{"event", "impression"},
                    {"format", ToString(info.Format)},
                    {"network", info.NetworkName},
                    {"placement", info.Placement},
                    {"revenue", info.Revenue}});
    });
}

void LocalGameAnalyticsSdk::AddProgressionEvent(GameProgressionStatus status, const std::string& progression) {
    _events.Add({{"event", "progression"}, {"status", ToString(status)}, {"progression", progression}});
}

void LocalGameAnalyticsSdk::AddDesignEvent(const std::string& eventId) {
    _events.Add({{"event", "design"}, {"id", eventId}});
}

void LocalGameAnalyticsSdk::AddDesignEvent(const std::string& eventId, double value) {
    _events.Add({{"event", "design"}, {"id", eventId}, {"value", value}});
}

void LocalGameAnalyticsSdk::AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                                       const std::string& placement) {
    _events.Add({{"event", "ad"},
                {"action", ToString(action)},
                {"type", ToString(type)},
                {"network", sdkName},
                {"placement", placement}});
}

}  // namespace game
