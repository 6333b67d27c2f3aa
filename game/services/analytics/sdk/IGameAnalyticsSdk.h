#pragma once

#include <string>

namespace game {

class IAdMediationSdk;

enum class GameProgressionStatus { Start, Complete, Fail };
enum class GameAdAction { Show, RewardReceived, FailedShow, Clicked };
enum class GameAdType { Video, RewardedVideo, Interstitial, Banner };

const char* ToString(GameProgressionStatus status);
const char* ToString(GameAdAction action);
const char* ToString(GameAdType type);

// The game analytics SDK: progression, design and ad events, and impression-level ad revenue.
class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;

    // The build string, for every platform.
    virtual void ConfigureBuild(const std::string& build) = 0;
    // Throws std::invalid_argument when the keys are not valid keys of the service.
    virtual void Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SubscribeToAdImpressions(IAdMediationSdk& mediation) = 0;

    virtual void AddProgressionEvent(GameProgressionStatus status, const std::string& progression) = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;
    virtual void AddDesignEvent(const std::string& eventId, double value) = 0;
    virtual void AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                            const std::string& placement) = 0;
};

}  // namespace game
