/*
 * Adds up frame time in oneMin and, about once a minute, moves it into the saved playTime total;
 * on a whole minute OnWholeMinute logs the 25-minute marks, refreshes the profile and checks the
 * milestones. Flags live in the preferences under each milestone's slot, so a reached one is
 * skipped in later runs. The profile also reads the impression counts from ImpressionAchivements
 * when an instance is there.
 */
#include "game/services/milestones/PlaytimeAchivements.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/analytics/DateTimeExtensions.h"
#include "game/services/milestones/ImpressionAchivements.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

namespace {

constexpr int kSecondsPerMinute = 60;
// The app analytics hear of every 25 minutes of play, up to 100.
constexpr int kQuarterHourMarkSeconds = 1500;
constexpr int kLastMarkSeconds = 6000;

}  // namespace

void PlaytimeAchivements::OnCreated() {
    // A second services root removes itself at creation; its copy counts nothing.
    if (IsDestroyRequested()) return;
    instance = *this;
    // Pairs of minutes and preference slot. The slots do not follow the minutes (40 has slot 0),
    // and saved flags are found by slot, so existing numbers must stay.
    for (const auto& [minutes, slot] : std::initializer_list<std::pair<float, int>>{
             {5, 5}, {10, 6}, {20, 7}, {40, 0}, {80, 1}, {150, 2}, {250, 3}, {400, 4}}) {
        _achivements.push_back({minutes, false, slot});
    }
    if (!_context) return;
    engine::Preferences& prefs = _context->Preferences();
    startTime = std::make_unique<Saveable<double>>(prefs, kStartTimeKey, 0.0);
    playTime = std::make_unique<Saveable<int>>(prefs, kPlayTimeKey, 0);
    // Written when no start time is stored yet, and kept from then on.
    if (!startTime->IsSetted()) startTime->Save(static_cast<double>(DateTimeExtensions::TotalSeconds(_context->Clock().Now())));
    // Slot 0 stands for all of them: the else branch writes every slot in one pass.
    if (prefs.HasKey("playTimeAchivements_0")) {
        for (PlaytimeAchivement& achivement : _achivements) achivement.Achived = prefs.GetInt(SlotKey(achivement)) == 1;
    } else {
        for (const PlaytimeAchivement& achivement : _achivements) prefs.SetInt(SlotKey(achivement), 0);
    }
    prefs.Save();
}

std::string PlaytimeAchivements::SlotKey(const PlaytimeAchivement& achivement) {
    return "playTimeAchivements_" + std::to_string(achivement.NumberOfAchivement);
}

int PlaytimeAchivements::PlayTimeSeconds() const { return playTime ? playTime->Value() : 0; }

void PlaytimeAchivements::OnFrame() {
    if (!_context || !playTime) return;
    oneMin += GetWorld().GetTime().DeltaTime();
    if (oneMin < kSecondsPerMinute) return;
    // The cast drops the fraction: 60.02 adds 60.
    playTime->Save(playTime->Value() + static_cast<int>(oneMin));
    oneMin = 0.0f;
    const int seconds = playTime->Value();
    if (seconds % kSecondsPerMinute != 0) return;
    OnWholeMinute(seconds / kSecondsPerMinute);
}

void PlaytimeAchivements::OnWholeMinute(int minutes) {
    const int seconds = minutes * kSecondsPerMinute;
    engine::Log::Info("[Vexaro SDK] <color=blue>PlayTime: {} min.</color>", minutes);
    // Passes at 25, 50, 75 and 100 minutes; 125 minutes is 7500 seconds, past the last mark.
    if (seconds % kQuarterHourMarkSeconds == 0 && seconds <= kLastMarkSeconds) {
        _context->AppAnalytics().LogEvent("PlayTime:" + std::to_string(minutes) + "minutes");
    }
    UpdateProfile(minutes);
    CheckMilestones(minutes);
}

void PlaytimeAchivements::UpdateProfile(int minutes) {
    nlohmann::ordered_json profile{{"PlayTime", minutes}};
    if (const ImpressionAchivements* impressions = ImpressionAchivements::Instance()) {
        // Whole minutes per impression by integer division: 30 minutes and 4 impressions give 7.
        // With no impressions the key is left out, which also avoids dividing by zero.
        if (impressions->RewardedImpressions() > 0) profile["Rewarded Density"] = minutes / impressions->RewardedImpressions();
        if (impressions->InterImpressions() > 0) profile["Inter Density"] = minutes / impressions->InterImpressions();
    }
    _context->AppMetrics().ReportUserProfile(profile);
    _context->AppMetrics().SendEventsBuffer();
}

void PlaytimeAchivements::CheckMilestones(int minutes) {
    engine::Preferences& prefs = _context->Preferences();
    for (PlaytimeAchivement& achivement : _achivements) {
        // The comparison is strict, so the 5-minute milestone is reported at minute 6, not at 5.
        if (achivement.Achived || !(achivement.Value < static_cast<float>(minutes))) continue;
        const std::string value = achivement.ValueString();
        _context->AppAnalytics().LogEvent("PlayTime_" + value);
        engine::Log::Warning("Achivement unlocked and send: PlayTime_{}", value);
        _context->Attribution().TrackEvent(TokenEvent(_context->AttributionTokens().PlaytimeToken("playtime_" + value)));
        achivement.Achived = true;
        prefs.SetInt(SlotKey(achivement), 1);
    }
    prefs.Save();
}

}  // namespace game
