#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/ads/sdk/AdTypes.h"
#include "game/services/milestones/ImpressionAchivement.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class VexaroContext;

// Turns the revenue of every rewarded and interstitial impression into analytics: each impression
// goes to the app analytics, app metrics and social SDKs, the running totals are kept in the
// preferences, and the revenue, eCPM and impression-count milestones are reported once each, ever.
class ImpressionAchivements : public engine::Component {
public:
    static constexpr const char* kRewardedFormat = "rewarded video";
    static constexpr const char* kInterstitialFormat = "fullscreen";

    static ImpressionAchivements* Instance() { return instance.Get(); }

    void Construct(VexaroContext& context) { _context = &context; }
    void OnCreated() override;
    void OnStart() override;

    // One paid impression of the format ("rewarded video" or "fullscreen"), revenue in US dollars.
    void ProcessImpression(const AdInfo& info, double revenue, const std::string& format);

    int RewardedImpressions() const { return userRewardedImpressions; }
    int InterImpressions() const { return userInterImpressions; }
    const std::vector<ImpressionAchivement>& Achivements() const { return _achivements; }

private:
    void ReportImpression(const AdInfo& info, double revenue, const std::string& format);
    void AddToTotals(double revenue, const std::string& format);
    void CheckMilestones();
    bool Check(ImpressionAchivement& achivement, double revenue, double ecpm, int impressions);
    void ReportReached(const ImpressionAchivement& achivement, double total);
    void StoreTotals();
    static std::string SlotKey(const ImpressionAchivement& achivement);

    static inline engine::Ref<ImpressionAchivements> instance;

    VexaroContext* _context = nullptr;
    int userRewardedImpressions = 0;
    int userInterImpressions = 0;
    float userRewardedAdRevenue = 0.0f;
    float userRewardedECPM = 0.0f;
    float userInterAdRevenue = 0.0f;
    float userInterECPM = 0.0f;
    // The parameters of the milestone event being reported.
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    std::vector<ImpressionAchivement> _achivements;
};

}  // namespace game
