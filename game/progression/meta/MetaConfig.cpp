/*
 * Reads the furniture entries from JSON into a MetaConfig and finds them by id. Load runs each
 * object of the array through ReadPiece, which throws on a negative price or income, so one bad
 * entry yields no configuration at all. Entries keep their order in the file, which matters
 * because saved build states match them by position.
 */
#include "game/progression/meta/MetaConfig.h"

#include "engine/content/ContentRoot.h"
#include "game/persistence/JsonRecordReader.h"

namespace game {

namespace {

MetaConfig::BuildingSettings ReadPiece(const JsonRecordReader& entry) {
    MetaConfig::BuildingSettings piece;
    entry.Require("ID", piece.ID, 0);
    entry.Read("Name", piece.Name);
    entry.Require("PriceInBlocks", piece.PriceInBlocks);
    entry.Require("CoinsIncomePerMin", piece.CoinsIncomePerMin);
    entry.Read("BaseIcon", piece.BaseIcon);
    entry.Read("PremiumIcon", piece.PremiumIcon);
    if (piece.PriceInBlocks < 0) throw entry.Error("PriceInBlocks", "expected a price of 0 or more");
    if (piece.CoinsIncomePerMin < 0) throw entry.Error("CoinsIncomePerMin", "expected an income of 0 or more");
    return piece;
}

}  // namespace

std::filesystem::path MetaConfig::DefaultFile() {
    return engine::ContentRoot::Path() / "meta" / "MetaConfig.json";
}

MetaConfig MetaConfig::Load() { return Load(DefaultFile()); }

MetaConfig MetaConfig::Load(const std::filesystem::path& file) {
    std::vector<BuildingSettings> pieces;
    JsonRecordReader::ReadContentFile(file, [&pieces](const JsonRecordReader& config) {
        config.RequireObjects("buildingSettingsArray",
                              [&pieces](const JsonRecordReader& entry, size_t) { pieces.push_back(ReadPiece(entry)); });
    });
    return MetaConfig(std::move(pieces));
}

const MetaConfig::BuildingSettings* MetaConfig::GetBuildingSettingsByID(int id) const {
    // Searching from the end lets the last duplicate win: with IDs 3, 5, 3, a lookup of 3 gives
    // the third entry. The pointer leads into this object's vector and lasts no longer than it.
    for (auto piece = _buildingSettingsArray.rbegin(); piece != _buildingSettingsArray.rend(); ++piece) {
        if (piece->ID == id) return &*piece;
    }
    return nullptr;
}

}  // namespace game
