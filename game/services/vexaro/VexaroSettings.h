#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The services' settings asset, loaded by resource path ("Vexaro/Settings" is
// content/Vexaro/Settings.json). The game reads only the two links; the keys and the id belong to
// the outside SDKs and are never quoted in code or logs.
struct VexaroSettings {
    static constexpr const char* SETTING_RESOURCES_PATH = "Vexaro/Settings";

    std::string gameEventsIosGameKey;
    std::string gameEventsIosSecretKey;
    std::string gameEventsAndroidGameKey;
    std::string gameEventsAndroidSecretKey;
    std::string socialAppId;
    std::string privacyPolicyLink;
    std::string termsOfServiceLink;

    // The asset under the content root, or nothing when it is missing or unreadable (logged).
    static std::optional<VexaroSettings> Load(const std::filesystem::path& contentRoot);
    static std::filesystem::path ResourceFile(const std::filesystem::path& contentRoot, const std::string& resourcePath);
};

}  // namespace game
