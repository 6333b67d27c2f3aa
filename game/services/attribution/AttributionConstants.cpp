/*
 * Builds the token settings from one JSON file and answers lookups by milestone name. Load reads
 * the single tokens through SettingsReader and the two tables through ReadTable. A bad table entry
 * is logged and left out, and a later Lookup of that name logs again and gives an empty token.
 */
#include "game/services/attribution/AttributionConstants.h"

#include "engine/log/Log.h"
#include "game/services/core/SettingsReader.h"

namespace game {

namespace {

void ReadTable(const nlohmann::json& json, const char* field, AttributionConstants::TokenTable& out) {
    const auto table = json.find(field);
    // A missing table is not reported here; a later Lookup in it logs the name it wanted.
    if (table == json.end()) return;
    if (!table->is_object()) {
        engine::Log::Error("[Vexaro SDK] {}: {} must be an object of names and tokens", AttributionConstants::kFileName, field);
        return;
    }
    for (const auto& [name, token] : table->items()) {
        if (token.is_string()) {
            out[name] = token.get<std::string>();
        } else {
            // Gives the entry's name but not its value, as tokens must stay out of the log; the
            // other entries are still read.
            engine::Log::Error("[Vexaro SDK] {}: {}.{} must be a string", AttributionConstants::kFileName, field, name);
        }
    }
}

}  // namespace

AttributionConstants AttributionConstants::Load(const std::filesystem::path& vexaroContentFolder) {
    AttributionConstants constants;
    nlohmann::json json;
    if (!ReadSettingsFile(vexaroContentFolder / kFileName, json)) return constants;
    SettingsReader reader(json, kFileName);
    reader.Read("purchaseRevenueToken", constants.PurchaseRevenueToken);
    reader.Read("purchaseVerificationFailedToken", constants.PurchaseVerificationFailedToken);
    reader.Read("purchaseVerificationUnknownToken", constants.PurchaseVerificationUnknownToken);
    reader.Read("purchaseNotVerifiedToken", constants.PurchaseNotVerifiedToken);
    reader.LogErrors();
    // Only an object can hold the tables; for other JSON both go back empty.
    if (!json.is_object()) return constants;
    ReadTable(json, "tokensForOther", constants.TokensForOther);
    ReadTable(json, "tokensForPlaytime", constants.TokensForPlaytime);
    return constants;
}

std::string AttributionConstants::Lookup(const TokenTable& table, const std::string& name) {
    auto found = table.find(name);
    if (found != table.end()) return found->second;
    engine::Log::Error("[Vexaro SDK] No attribution token for {}", name);
    // LocalAttributionSdk::TrackEvent skips an empty token with a warning, so an event built from
    // this one is dropped.
    return "";
}

}  // namespace game
