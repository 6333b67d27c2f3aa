#pragma once

#include <functional>

namespace game {

// A rewarded-video offer: its placement and the reward names it reports ("RewardedVideo" ad events),
// none, one or two.
struct RewardedPlacement {
    const char* Placement;
    const char* Label = nullptr;
    const char* SecondLabel = nullptr;
};

// Every rewarded offer of the progression features, by the feature's offer.
namespace RewardedPlacements {
inline constexpr RewardedPlacement LevelCompleteMultiplyCoins{"REWARDED_LevelComplete_MultiplyCoins",
                                                              "LevelCompleteMultiplyCoins"};
inline constexpr RewardedPlacement GameplayGetFreeCoins{"REWARDED_Gameplay_GetFreeCoins", "ChestCoins",
                                                        "LevelCompleteMultiplyCoins"};
inline constexpr RewardedPlacement LevelCompleteMultiplyBlocks{"REWARDED_LevelComplete_MultiplyBlocks", "FreeBlocks"};
inline constexpr RewardedPlacement LevelCompleteFreeWeapon{"REWARDED_LevelComplete_FreeWeapon", "FreeWeapon"};
inline constexpr RewardedPlacement LevelCompleteFreeSkin{"REWARDED_LevelComplete_FreeSkin", "FreeSkin"};
inline constexpr RewardedPlacement UpgradeHealth{"REWARDED_Upgrade_Health", "UpgradeHealth"};
inline constexpr RewardedPlacement UpgradeDamage{"REWARDED_Upgrade_Damage", "UpgradeDamage"};
inline constexpr RewardedPlacement UpgradeCoins{"REWARDED_Upgrade_Coins", "UpgradeCoins"};
inline constexpr RewardedPlacement ShopRandomSkin{"REWARDED_Shop_RandomSkin", "RandomSkin"};
inline constexpr RewardedPlacement ChestsScreenFreeKeys{"REWARDED_ChestsScreen_FreeKeys", "FreeKeys"};
inline constexpr RewardedPlacement DailyMultiplyCoins{"REWARDED_Daily_MultiplyCoins", "DailyRewardMultiplyCoins"};
inline constexpr RewardedPlacement ClaimAccumulatedIncome{"REWARDED_ClaimAccumulatedIncome"};
inline constexpr RewardedPlacement MetaPremiumMetaBuilding{"REWARDED_Meta_PremiumMetaBuilding", "PremiumMetaBuilding"};
inline constexpr RewardedPlacement Revive{"REWARDED_Revive", "Revive"};
}  // namespace RewardedPlacements

// The one way every rewarded offer runs. The "...RewardCall" handler of a feature calls Call with its
// "...RewardComplete" handler; that handler runs only once the player has earned the reward, and it
// calls Report before it grants anything. With no video ready nothing happens and the offer stays.
class RewardedOffer {
public:
    // False when the game has no ad manager (nothing is asked for).
    static bool Call(const RewardedPlacement& offer, std::function<void()> rewardComplete);
    // The game analytics reward-received event of the placement, then a "RewardedVideo" ad event with
    // each name, in order (none for an offer without names).
    static void Report(const RewardedPlacement& offer);
    // A full-screen advertisement is playing over the game.
    static bool IsVideoShowing();
};

}  // namespace game
