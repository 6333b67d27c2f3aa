#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The meta rooms' furniture: one entry per piece, authored in content/meta/MetaConfig.json. The
// save keeps one build state per entry, by position.
class MetaConfig {
public:
    struct BuildingSettings {
        // The furniture id.
        int ID = 0;
        std::string Name{};
        float PriceInBlocks = 0.0f;
        float CoinsIncomePerMin = 0.0f;
        // Keys of the pictures of the two looks.
        std::string BaseIcon{};
        std::string PremiumIcon{};
    };

    static std::filesystem::path DefaultFile();
    // Throw engine::ContentError naming the file and the field when the configuration is malformed.
    static MetaConfig Load();
    static MetaConfig Load(const std::filesystem::path& file);

    MetaConfig() = default;
    explicit MetaConfig(std::vector<BuildingSettings> buildingSettingsArray)
        : _buildingSettingsArray(std::move(buildingSettingsArray)) {}

    const std::vector<BuildingSettings>& BuildingSettingsArray() const { return _buildingSettingsArray; }
    // The last entry with the id, or null.
    const BuildingSettings* GetBuildingSettingsByID(int id) const;

private:
    std::vector<BuildingSettings> _buildingSettingsArray;
};

}  // namespace game
