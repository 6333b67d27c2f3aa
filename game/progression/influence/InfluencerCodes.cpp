/*
 * Reads the table of influencer codes from JSON and answers which rewards a code pays. Reading is
 * strict: an unexpected member, an unusable code or a bad reward fails the whole load, so a table
 * is either complete or not returned at all.
 */
#include "game/progression/influence/InfluencerCodes.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "game/services/attribution/Deeplink.h"

namespace game {

namespace {

// The currency name must match exactly, so "soft" is refused. The amount may be a fraction, but 0
// and negative numbers fail.
CurrencyData ReadReward(const engine::ContentNode& node) {
    node.RequireOnly({"currencyType", "amount"});
    const engine::ContentNode type = node.Member("currencyType");
    const std::string name = type.AsString();
    CurrencyData reward;
    if (name == "Soft") {
        reward.CurrencyType = CurrencyType::Soft;
    } else if (name == "Hard") {
        reward.CurrencyType = CurrencyType::Hard;
    } else {
        type.Fail("expected \"Soft\" or \"Hard\", found \"" + name + "\"");
    }
    const engine::ContentNode amount = node.Member("amount");
    reward.Amount = amount.AsNumber();
    if (reward.Amount <= 0.0) amount.Fail("must be above 0");
    return reward;
}

}  // namespace

// Gives null for an unknown code. The pointer leads into this object's own table, so it must not
// be used after the table is gone.
const std::vector<CurrencyData>* InfluencerCodes::Rewards(const std::string& code) const {
    const auto found = _codes.find(code);
    return found == _codes.end() ? nullptr : &found->second;
}

InfluencerCodes InfluencerCodes::Read(const engine::ContentNode& root) {
    root.RequireOnly({"codes"});
    const engine::ContentNode codes = root.Member("codes");
    if (!codes.IsObject()) codes.Fail("expected an object of codes");
    InfluencerCodes read;
    for (const auto& [code, value] : codes.Value().items()) {
        const engine::ContentNode entry = codes.Member(code);
        std::string whyNot;
        // A code no link could carry would never pay.
        if (!Deeplink::Parse(std::string(Deeplink::kScheme) + "://reward?code=" + code, whyNot)) {
            entry.Fail("the code must be 1 to 32 letters, digits, '-' or '_'");
        }
        entry.RequireOnly({"rewards"});
        const engine::ContentNode rewards = entry.Member("rewards");
        // The entry is created before its rewards are read, which is why an empty list is checked
        // for afterwards; a failure drops the whole table along with it.
        std::vector<CurrencyData>& pays = read._codes[code];
        for (const engine::ContentNode& reward : rewards.Elements()) pays.push_back(ReadReward(reward));
        if (pays.empty()) rewards.Fail("a code pays at least one reward");
    }
    return read;
}

// The file's path goes into the read error and into the root node, so that content errors can name
// the file too.
InfluencerCodes InfluencerCodes::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) throw engine::ContentError(file.string(), "", error);
    return Read(engine::ContentNode(document, file.string()));
}

InfluencerCodes InfluencerCodes::LoadDefault() { return Load(engine::ContentRoot::Path() / kDefaultFile); }

}  // namespace game
