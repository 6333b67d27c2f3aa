#pragma once

#include "game/persistence/SkinType.h"
#include "game/progression/rewards/ChestRewardData.h"

#include <filesystem>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

class RewardCatalogue;

// The authored values of the chest mini-game ("rewards/ChestMiniGame.json"): which prize tables of
// the reward catalogue each tier draws from, which kinds of skin may be the best prize, how many
// chests stand on the screen and the delays of the buttons that appear once the keys are spent.
struct ChestSettings {
    static constexpr const char* kDefaultFile = "rewards/ChestMiniGame.json";

    std::vector<ChestRewardData> TierOneAwards;
    std::vector<ChestRewardData> TierTwoAwards;
    std::vector<ChestRewardData> TierThreeAwards;
    std::vector<ChestRewardData> BestPrizeAwards;
    std::vector<SkinType> BestPrizeSkinTypes{SkinType::Weapon, SkinType::Skin};
    // Chests on the screen: enough for the three keys of a visit and the two rounds of extra keys.
    int ChestCount = 9;
    // Keys a rewarded video gives.
    int ExtraKeys = 3;
    // Game seconds from the reward button's pop to its pulse, and to the reject button.
    float DelayUntilPulse = 0.35f;
    float DelayUntilShow = 2.0f;

    // Throws engine::ContentError naming the file and the field; a table name the catalogue lacks
    // is an error of the field that names it.
    static ChestSettings Read(const engine::ContentNode& root, const RewardCatalogue& catalogue);
    // On any problem logs it and returns the built-in values with empty prize tables.
    static ChestSettings Load(const std::filesystem::path& file, const RewardCatalogue& catalogue);
    static ChestSettings LoadDefault();
};

}  // namespace game
