/*
 * Turns the rewards JSON into typed records and chest prize tables and finds them again by name.
 * Load reads the file and wraps it in a ContentNode; Read walks the two sections and hands each
 * entry to a small reader that checks its fields. A bad field raises ContentError, which Load
 * turns into a log line and an empty catalogue, so one bad entry drops the whole file.
 */
#include "game/progression/rewards/RewardCatalogue.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

#include <cmath>

namespace game {

namespace {

// Rewards pay the stored currencies only: coins (Soft) and blocks (Hard).
CurrencyType ReadCurrencyType(const engine::ContentNode& node) {
    // Names must match exactly, case included. There is no return after Fail, so this relies on it
    // throwing; the same holds for ReadSkinType and ReadRecord.
    const std::string name = node.AsString();
    if (name == "Soft") return CurrencyType::Soft;
    if (name == "Hard") return CurrencyType::Hard;
    node.Fail("expected \"Soft\" or \"Hard\", found \"" + name + "\"");
}

SkinType ReadSkinType(const engine::ContentNode& node) {
    const std::string name = node.AsString();
    if (name == "Weapon") return SkinType::Weapon;
    if (name == "Skin") return SkinType::Skin;
    node.Fail("expected \"Weapon\" or \"Skin\", found \"" + name + "\"");
}

double ReadAmount(const engine::ContentNode& node) {
    const engine::ContentNode amount = node.Member("amount");
    const double value = amount.AsNumber();
    if (value < 0.0) amount.Fail("must not be negative");
    return value;
}

std::unique_ptr<RewardData> ReadRecord(const engine::ContentNode& node) {
    const std::string kind = node.String("kind");
    if (kind == "Currency") {
        node.RequireOnly({"kind", "currencyType", "amount", "icon"});
        auto record = std::make_unique<CurrencyRewardData>();
        record->CurrencyType = ReadCurrencyType(node.Member("currencyType"));
        record->Amount = ReadAmount(node);
        record->Icon = node.String("icon", "");
        return record;
    }
    if (kind == "Skin") {
        // The permitted fields depend on the kind, so an amount on a skin record is an error and
        // is not silently ignored.
        node.RequireOnly({"kind", "skinType"});
        auto record = std::make_unique<SkinRewardData>();
        record->SkinType = ReadSkinType(node.Member("skinType"));
        return record;
    }
    node.Member("kind").Fail("expected \"Currency\" or \"Skin\", found \"" + kind + "\"");
}

ChestRewardData ReadChestPrize(const engine::ContentNode& node) {
    node.RequireOnly({"icon", "title", "amount", "currencyType"});
    ChestRewardData prize;
    prize.Icon = node.String("icon", "");
    prize.Title = node.String("title", "");
    prize.Amount = ReadAmount(node);
    prize.CurrencyType = ReadCurrencyType(node.Member("currencyType"));
    return prize;
}

template <typename Visit>
void ForEachMember(const engine::ContentNode& node, Visit visit) {
    if (!node.IsObject()) node.Fail("expected an object of entries by name");
    // Fetches each child again through Member, so that the visitor gets a ContentNode, which can
    // report its own errors, and not bare JSON.
    for (const auto& [name, value] : node.Value().items()) visit(name, node.Member(name));
}

}  // namespace

RewardData* RewardCatalogue::Record(std::string_view name) const {
    // Searches in file order; the first entry wins if a name occurs twice.
    for (const Entry& entry : _records) {
        if (entry.Name == name) return entry.Record.get();
    }
    return nullptr;
}

const CurrencyRewardData* RewardCatalogue::Currency(std::string_view name) const {
    // Null for an unknown name and also for a record of another kind, since dynamic_cast of null
    // gives null.
    return dynamic_cast<const CurrencyRewardData*>(Record(name));
}

// The record can be changed even through a const catalogue, because constness does not reach
// through the unique_ptr. This is what lets a caller set the chosen skin.
SkinRewardData* RewardCatalogue::Skin(std::string_view name) const { return dynamic_cast<SkinRewardData*>(Record(name)); }

const std::vector<ChestRewardData>& RewardCatalogue::ChestTable(std::string_view name) const {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const std::vector<ChestRewardData> kNone;
    auto found = _chestTables.find(name);
    return found != _chestTables.end() ? found->second : kNone;
}

RewardCatalogue RewardCatalogue::Read(const engine::ContentNode& root) {
    root.RequireOnly({"rewards", "chestTables"});
    RewardCatalogue catalogue;
    // Either section may be absent and is then left empty.
    if (auto rewards = root.Find("rewards")) {
        ForEachMember(*rewards, [&](const std::string& name, const engine::ContentNode& node) {
            catalogue._records.push_back({name, ReadRecord(node)});
        });
    }
    if (auto tables = root.Find("chestTables")) {
        ForEachMember(*tables, [&](const std::string& name, const engine::ContentNode& node) {
            std::vector<ChestRewardData> prizes;
            for (const engine::ContentNode& prize : node.Elements()) prizes.push_back(ReadChestPrize(prize));
            catalogue._chestTables[name] = std::move(prizes);
        });
    }
    return catalogue;
}

RewardCatalogue RewardCatalogue::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("reward records: {}; no rewards are offered", error);
        return {};
    }
    try {
        // Read fills a local catalogue, so a throw halfway leaves no partly filled one behind.
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("reward records: {}; no rewards are offered", bad.what());
        return {};
    }
}

RewardCatalogue RewardCatalogue::LoadDefault() { return Load(engine::ContentRoot::Path() / kDefaultFile); }

}  // namespace game
