/*
 * Merges up to two JSON files into one object of settings and answers reads by key from it.
 */
#include "game/services/config/sdk/LocalRemoteConfigSdk.h"

#include "engine/log/Log.h"
#include "game/services/core/SettingsReader.h"

namespace game {

LocalRemoteConfigSdk::LocalRemoteConfigSdk(const std::filesystem::path& defaultsFile,
                                           const std::filesystem::path& dataFolder) {
    // The order decides: the data folder's file comes second and replaces equal keys, so defaults
    // of a=1 and b=2 with an override of a=3 give 3 and 2.
    Merge(defaultsFile, true);
    if (!dataFolder.empty()) Merge(dataFolder / "remote_config.json", false);
}

void LocalRemoteConfigSdk::Merge(const std::filesystem::path& file, bool required) {
    nlohmann::json json;
    if (!ReadSettingsFile(file, json, required)) return;
    if (!json.is_object()) {
        engine::Log::Error("[Vexaro SDK] {}: the remote configuration must be a JSON object", file.filename().string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // Only the refused entry is skipped, so an override that is an object or array leaves the
        // shipped default in place.
        if (value.is_structured()) {
            engine::Log::Error("[Vexaro SDK] {}: {} must be a number, a text or a flag", file.filename().string(), key);
            continue;
        }
        _values[key] = value;
    }
}

std::optional<nlohmann::json> LocalRemoteConfigSdk::Value(const std::string& key) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return *found;
}

}  // namespace game
