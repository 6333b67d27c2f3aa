#pragma once

namespace engine {
class Entity;
}

namespace game {

class UiFactory;

// Builds the daily reward's screen under `uiRoot`: the calendar's days (the first six in two rows
// of three, the last one wide beneath them), a line that says where the streak stands, and the
// buttons. Values come from rewards/DailyReward.json and the records of rewards/Rewards.json.
//
// Buttons, by entity name: "DailyRewardClaimButton" (today's reward), "DailyRewardMultiplyButton"
// (the multiplier for a video, after a currency claim), "DailyRewardContinueButton" and
// "DailyRewardCloseButton" (later; the screen comes back at the next level load while a claim is due).
void BuildDailyRewardUi(UiFactory& factory, engine::Entity& uiRoot);

}  // namespace game
