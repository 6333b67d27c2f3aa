/*
 * Listens to the mediation SDK's two revenue events and runs each impression through one path:
 * ProcessImpression reports it, AddToTotals updates the counters of its format, and
 * CheckMilestones compares the combined totals with the milestones still open. OnCreated must run
 * before OnStart, since it builds the list whose Achived flags OnStart then restores. The
 * preferences carry totals and flags from one run to the next, so a milestone flagged once is
 * skipped later. The member p carries event parameters from CheckMilestones to ReportReached.
 */
#include "game/services/milestones/ImpressionAchivements.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/services/core/GuardedSdkCall.h"
#include "game/services/vexaro/VexaroContext.h"

#include <cctype>

namespace game {

namespace {

using Type = ImpressionAchivementType;

// The second number of each pair is the preference slot, unique across the three types: eCPM holds
// 0 to 7, revenue 8 to 15, impressions 16 to 24. Saved flags are found by slot, so renumbering
// would hand a player's flags to other milestones. Slots need not follow the thresholds: 20
// impressions uses 24.
std::vector<ImpressionAchivement> DefaultAchivements() {
    std::vector<ImpressionAchivement> list;
    auto add = [&list](Type type, std::initializer_list<std::pair<float, int>> thresholds) {
        for (const auto& [value, slot] : thresholds) list.push_back({type, value, false, slot});
    };
    add(Type::TotalRevenue, {{0.5f, 8}, {1, 9}, {2, 10}, {4, 11}, {6, 12}, {7, 13}, {10, 14}, {15, 15}});
    add(Type::TotalEcpm, {{5, 0}, {15, 1}, {25, 2}, {35, 3}, {45, 4}, {65, 5}, {85, 6}, {100, 7}});
    add(Type::TotalImpressions,
        {{1, 16}, {5, 17}, {10, 18}, {20, 24}, {25, 19}, {45, 20}, {100, 21}, {200, 22}, {500, 23}});
    return list;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so a negative char must go
    // through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void ImpressionAchivements::OnCreated() {
    // Filled ahead of the guard, so Achivements() returns the full list even on a copy that
    // subscribes to nothing.
    _achivements = DefaultAchivements();
    // A second services root removes itself at creation; its copy hears of no impression.
    if (!_context || IsDestroyRequested()) return;
    instance = *this;
    IAdMediationSdk& mediation = _context->AdMediation();
    mediation.OnRewardedAdRevenuePaid.Connect(*this, [this](const AdInfo& info) {
        engine::Log::Info("OnRewardedAdDisplayedEvent: {}", info.AdUnitId);
        ProcessImpression(info, info.Revenue, kRewardedFormat);
    });
    mediation.OnInterstitialRevenuePaid.Connect(*this, [this](const AdInfo& info) {
        engine::Log::Info("OnInterstitialDisplayedEvent: {}", info.AdUnitId);
        ProcessImpression(info, info.Revenue, kInterstitialFormat);
    });
}

std::string ImpressionAchivements::SlotKey(const ImpressionAchivement& achivement) {
    return "impressionAchivement_" + std::to_string(achivement.NumberOfAchivement);
}

void ImpressionAchivements::OnStart() {
    if (!_context || IsDestroyRequested()) return;
    engine::Preferences& prefs = _context->Preferences();
    // This one key marks an earlier run: StoreTotals writes all six totals together, so its
    // presence stands for the others. Without it, the current totals and a 0 for every slot are
    // written, which makes the next start take the first branch.
    if (prefs.HasKey("userRewardedImpressions")) {
        userRewardedImpressions = prefs.GetInt("userRewardedImpressions");
        userInterImpressions = prefs.GetInt("userInterImpressions");
        userRewardedAdRevenue = prefs.GetFloat("userRewardedAdRevenue");
        userRewardedECPM = prefs.GetFloat("userRewardedECPM");
        userInterAdRevenue = prefs.GetFloat("userInterAdRevenue");
        userInterECPM = prefs.GetFloat("userInterECPM");
        for (ImpressionAchivement& achivement : _achivements) achivement.Achived = prefs.GetInt(SlotKey(achivement)) == 1;
    } else {
        StoreTotals();
        for (const ImpressionAchivement& achivement : _achivements) prefs.SetInt(SlotKey(achivement), 0);
    }
    prefs.Save();
}

// Sets the values without saving; OnStart saves at its end and ProcessImpression after
// AddToTotals. Needs _context, which both have checked.
void ImpressionAchivements::StoreTotals() {
    engine::Preferences& prefs = _context->Preferences();
    prefs.SetInt("userRewardedImpressions", userRewardedImpressions);
    prefs.SetInt("userInterImpressions", userInterImpressions);
    prefs.SetFloat("userRewardedAdRevenue", userRewardedAdRevenue);
    prefs.SetFloat("userRewardedECPM", userRewardedECPM);
    prefs.SetFloat("userInterAdRevenue", userInterAdRevenue);
    prefs.SetFloat("userInterECPM", userInterECPM);
}

void ImpressionAchivements::ProcessImpression(const AdInfo& info, double revenue, const std::string& format) {
    if (!_context) return;
    engine::Log::Info("[Vexaro SDK] ImpressionSuccessEvent: {}", format);
    ReportImpression(info, revenue, format);
    // Totals come before the milestone check, which reads them from the fields. The save in
    // between is requested before any milestone event goes out, and CheckMilestones saves again
    // for the flags.
    AddToTotals(revenue, format);
    _context->Preferences().Save();
    CheckMilestones();
}

void ImpressionAchivements::ReportImpression(const AdInfo& info, double revenue, const std::string& format) {
    GuardedSdkCall("social", [&] {
        // The social SDK gets the revenue as text with six decimals (0.0123 becomes "0.012300"),
        // while the calls below send it as a number.
        _context->Social().LogAppEvent("Ad Revenue", std::nullopt, {{"AdRevenue", std::to_string(revenue)}});
    });
    const nlohmann::ordered_json impression{{"ad_platform", Lower(_context->AdMediation().NetworkLabel())},
                                            {"ad_source", info.NetworkName},
                                            {"ad_unit_name", info.AdUnitId},
                                            {"ad_format", format},
                                            {"currency", "USD"},
                                            {"value", revenue}};
    GuardedSdkCall("app analytics", [&] {
        _context->AppAnalytics().LogEvent("ad_impression_mediation", impression);
        _context->AppAnalytics().LogEvent("ad_impression", impression);
        _context->AppAnalytics().LogEvent("total_revenue", {{"value", revenue}, {"currency", "USD"}});
    });
    GuardedSdkCall("app metrics", [&] { _context->AppMetrics().ReportEvent("ad_impression_mediation", impression); });
}

void ImpressionAchivements::AddToTotals(double revenue, const std::string& format) {
    // eCPM is revenue per thousand impressions: 4 impressions with a total of 0.02 give 0.02 / 4 *
    // 1000 = 5. Counting first keeps the divisor from being zero on the first impression.
    const auto add = [revenue](int& impressions, float& total, float& ecpm) {
        ++impressions;
        total += static_cast<float>(revenue);
        ecpm = total / static_cast<float>(impressions) * 1000.0f;
    };
    // Any format other than kRewardedFormat counts as interstitial.
    if (format == kRewardedFormat) {
        add(userRewardedImpressions, userRewardedAdRevenue, userRewardedECPM);
        GuardedSdkCall("app analytics", [&] { _context->AppAnalytics().LogEvent("ad_reward"); });
    } else {
        add(userInterImpressions, userInterAdRevenue, userInterECPM);
    }
    StoreTotals();
}

void ImpressionAchivements::CheckMilestones() {
    const int impressions = userRewardedImpressions + userInterImpressions;
    const double revenue = static_cast<double>(userRewardedAdRevenue) + userInterAdRevenue;
    // Computed from the summed revenue, not as a mean of the two stored eCPMs: one rewarded
    // impression at 0.02 and three interstitials worth 0.01 together give 0.03 / 4 * 1000 = 7.5.
    const double ecpm = impressions > 0 ? revenue / impressions * 1000.0 : 0.0;
    engine::Log::Warning("total rev: {} ecpm: {} impression: {}", revenue, ecpm, impressions);
    engine::Preferences& prefs = _context->Preferences();
    // One impression can reach several milestones: a first one worth 0.05 gives an eCPM of 50 and
    // so reaches 5, 15, 25, 35 and 45, as well as the 1-impression milestone.
    for (ImpressionAchivement& achivement : _achivements) {
        if (achivement.Achived) continue;
        // p has to be filled before Check, because ReportReached sends it from inside that call.
        // It is emptied after each milestone, so the next event carries a single key.
        switch (achivement.Type) {
            case Type::TotalRevenue: p["Ad Revenue"] = "> " + achivement.ValueString() + "$"; break;
            case Type::TotalEcpm: p["eCPM"] = "> " + achivement.ValueString() + "$"; break;
            case Type::TotalImpressions: p["Ad Impressions"] = "> " + achivement.ValueString(); break;
        }
        if (Check(achivement, revenue, ecpm, impressions)) prefs.SetInt(SlotKey(achivement), 1);
        p = nlohmann::ordered_json::object();
    }
    prefs.Save();
}

bool ImpressionAchivements::Check(ImpressionAchivement& achivement, double revenue, double ecpm, int impressions) {
    double total = 0.0;
    switch (achivement.Type) {
        case Type::TotalRevenue: total = revenue; break;
        case Type::TotalEcpm: total = ecpm; break;
        case Type::TotalImpressions: total = impressions; break;
    }
    // Meeting the threshold exactly is enough: the 10th impression reaches 10.
    if (total < achivement.Value) return false;
    ReportReached(achivement, total);
    achivement.Achived = true;
    return true;
}

void ImpressionAchivements::ReportReached(const ImpressionAchivement& achivement, double total) {
    const std::string name = achivement.EventName();
    GuardedSdkCall("app analytics", [&] {
        if (achivement.Type == Type::TotalRevenue) {
            // Revenue milestones send the threshold as the value, not the total; the social event
            // below gets the total.
            _context->AppAnalytics().LogEvent(name, {{"currency", "USD"}, {"value", achivement.ValueString()}});
        } else {
            _context->AppAnalytics().LogEvent(name);
        }
    });
    GuardedSdkCall("app metrics", [&] { _context->AppMetrics().ReportEvent("impressionAchivements", p); });
    GuardedSdkCall("social",
            [&] { _context->Social().LogAppEvent("fb_mobile_achievement_unlocked", total, p); });
    if (achivement.Type == Type::TotalImpressions) {
        GuardedSdkCall("game analytics", [&] { _context->GameAnalytics().AddDesignEvent(name); });
    }
    GuardedSdkCall("attribution", [&] {
        _context->Attribution().TrackEvent(TokenEvent(_context->AttributionTokens().OtherToken(name)));
    });
    switch (achivement.Type) {
        case Type::TotalRevenue:
            engine::Log::Warning("[Vexaro SDK] Achivement unlocked and send: ad_revenue_{}$", achivement.ValueString());
            break;
        case Type::TotalEcpm:
            engine::Log::Warning("[Vexaro SDK] Achivement unlocked and send: eCPM > {}$", achivement.ValueString());
            break;
        case Type::TotalImpressions:
            engine::Log::Warning("[Vexaro SDK] Achivement unlocked and send: {}", name);
            break;
    }
}

}  // namespace game
