/*
 * Turns a resource path into a JSON file under the content root and reads the settings asset from
 * it. Callers get nothing when the file cannot be read or its top level is not an object, and
 * otherwise a struct filled field by field.
 */
#include "game/services/vexaro/VexaroSettings.h"

#include "game/services/core/SettingsReader.h"

namespace game {

std::filesystem::path VexaroSettings::ResourceFile(const std::filesystem::path& contentRoot,
                                                   const std::string& resourcePath) {
    return contentRoot / (resourcePath + ".json");
}

std::optional<VexaroSettings> VexaroSettings::Load(const std::filesystem::path& contentRoot) {
    nlohmann::json json;
    if (!ReadSettingsFile(ResourceFile(contentRoot, SETTING_RESOURCES_PATH), json, false)) return std::nullopt;
    SettingsReader reader(json, "Settings.json");
    // An array or a bare value at the top is refused outright, while an object that lacks fields
    // still loads with those strings empty.
    if (!json.is_object()) {
        reader.LogErrors();
        return std::nullopt;
    }
    VexaroSettings settings;
    reader.Read("gameEventsIosGameKey", settings.gameEventsIosGameKey);
    reader.Read("gameEventsIosSecretKey", settings.gameEventsIosSecretKey);
    reader.Read("gameEventsAndroidGameKey", settings.gameEventsAndroidGameKey);
    reader.Read("gameEventsAndroidSecretKey", settings.gameEventsAndroidSecretKey);
    reader.Read("socialAppId", settings.socialAppId);
    reader.Read("privacyPolicyLink", settings.privacyPolicyLink);
    reader.Read("termsOfServiceLink", settings.termsOfServiceLink);
    reader.LogErrors();
    return settings;
}

}  // namespace game
