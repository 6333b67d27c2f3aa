#pragma once

#include "game/progression/rewards/RewardCatalogue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// The daily reward's calendar ("rewards/DailyReward.json"): what each day of a streak pays, from the
// level on which the calendar starts to open, and the rewarded multiplier's count-down. A day pays
// one currency record of the reward catalogue, a number of chest keys, or a random locked skin of
// the kinds its skin records name; a key or skin day that cannot pay (three keys held, every skin
// owned) pays its fallback currency record instead.
class DailyRewardCalendar {
public:
    static constexpr const char* kDefaultFile = "rewards/DailyReward.json";

    struct Day {
        // The currency record a currency day pays; the fallback of a key or skin day.
        std::string RewardName;
        int Keys = 0;
        // The skin records of a skin day (each names a kind of skin).
        std::vector<std::string> SkinNames;
        bool IsKeys() const { return Keys > 0; }
        bool IsSkin() const { return !SkinNames.empty(); }
    };

    // Levels completed before the calendar first opens by itself (a new player meets the fight first).
    int OpensFromLevel = 0;
    // The multiplier a paid claim offers for a video, counting down from the first to the last value.
    int MultiplierStart = 5;
    int MultiplierEnd = 2;
    std::vector<Day> Days;
    // The catalogue the days' names come from; the calendar's own copy, so a skin record's chosen
    // skin belongs to it.
    std::shared_ptr<RewardCatalogue> Catalogue = std::make_shared<RewardCatalogue>();

    int DayCount() const { return static_cast<int>(Days.size()); }

    // Throws engine::ContentError naming the file and the field; a record name the catalogue lacks
    // (or of the wrong kind) is an error of the field that names it.
    static DailyRewardCalendar Read(const engine::ContentNode& root, std::shared_ptr<RewardCatalogue> catalogue);
    // On any problem logs it and returns a calendar of no days (the daily reward stays off).
    static DailyRewardCalendar Load(const std::filesystem::path& file, std::shared_ptr<RewardCatalogue> catalogue);
    static DailyRewardCalendar LoadDefault();
};

}  // namespace game
