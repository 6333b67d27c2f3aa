#pragma once

#include <filesystem>
#include <string>

namespace engine {
class ContentNode;
}

namespace game {

// The notifications that call the player back ("Vexaro/Notifications.json"): the daily reward's,
// shown at an hour of the next local day, and the rooms' income, some hours after the game closes
// while at least a few coins wait. "{coins}" in a text is the number of coins.
struct ComebackNotificationSettings {
    static constexpr const char* kFileName = "Notifications.json";

    struct Text {
        std::string Title;
        std::string Body;
    };

    Text DailyReward{"Brimwarden", "Your daily reward is ready"};
    // Hour of the next local day, 0 to 23.
    int DailyRewardHour = 9;
    Text RoomIncome{"Brimwarden", "Your rooms earned {coins} coins"};
    double RoomIncomeAfterHours = 4.0;
    double RoomIncomeLeast = 1.0;

    // Throws engine::ContentError naming the file and the field.
    static ComebackNotificationSettings Read(const engine::ContentNode& root);
    static ComebackNotificationSettings Load(const std::filesystem::path& vexaroContentFolder);
};

}  // namespace game
