#pragma once

#include "game/progression/rewards/ChestRewardData.h"
#include "game/progression/rewards/CurrencyRewardData.h"
#include "game/progression/rewards/RewardData.h"
#include "game/progression/rewards/SkinRewardData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// The authored reward records ("rewards/Rewards.json"): named currency and skin records, in file
// order, and named prize tables of the chest mini-game. The features that pay rewards look their
// records up here by name and keep their own copy of the catalogue, so a skin record's chosen skin
// belongs to the feature that chose it.
class RewardCatalogue {
public:
    static constexpr const char* kDefaultFile = "rewards/Rewards.json";

    struct Entry {
        std::string Name;
        std::unique_ptr<RewardData> Record;
    };

    const std::vector<Entry>& Records() const { return _records; }
    // The record of that name, or null.
    RewardData* Record(std::string_view name) const;
    const CurrencyRewardData* Currency(std::string_view name) const;
    SkinRewardData* Skin(std::string_view name) const;
    // The prize table of that name; empty when there is none.
    const std::vector<ChestRewardData>& ChestTable(std::string_view name) const;
    const std::map<std::string, std::vector<ChestRewardData>, std::less<>>& ChestTables() const { return _chestTables; }

    // Throws engine::ContentError naming the file and the field.
    static RewardCatalogue Read(const engine::ContentNode& root);
    // On any problem logs it and returns an empty catalogue.
    static RewardCatalogue Load(const std::filesystem::path& file);
    static RewardCatalogue LoadDefault();

private:
    std::vector<Entry> _records;
    std::map<std::string, std::vector<ChestRewardData>, std::less<>> _chestTables;
};

}  // namespace game
