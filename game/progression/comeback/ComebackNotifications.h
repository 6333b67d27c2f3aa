#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/comeback/ComebackNotificationSettings.h"

namespace game {

class MetaManager;

// Schedules the notifications that call the player back whenever the game goes to the background
// or closes: the daily reward at an hour of the next local day (a new day always has a claim), and
// the coins the rooms earned while they wait to be claimed. The notification service cancels them
// when the game starts or comes back.
class ComebackNotifications : public engine::Component {
public:
    static constexpr const char* kDailyRewardId = "daily_reward";
    static constexpr const char* kRoomIncomeId = "room_income";

    // Reads the texts and times from content; throws engine::ContentError when that file is bad.
    ComebackNotifications();
    explicit ComebackNotifications(ComebackNotificationSettings settings) : _settings(std::move(settings)) {}

    void Construct(MetaManager& metaManager) { _metaManager = &metaManager; }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void ScheduleAll();

private:
    ComebackNotificationSettings _settings;
    engine::Ref<MetaManager> _metaManager;
};

}  // namespace game
