#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The folder where the game keeps what must survive a restart: save files, preferences, logs.
// Chosen once at start-up (the --data-dir option), else the per-user data folder of the platform:
// $XDG_DATA_HOME/<application>, else ~/.local/share/<application>. Created when first asked for.
class DataFolder {
public:
    static void Set(std::filesystem::path folder);
    // Back to the platform's folder (tests that switch folders use it to leave a clean state).
    static void Clear();
    // The program's name in the platform's folder; until it is set, the running program's file name.
    static void SetApplicationName(std::string name);

    // The folder, created if missing. A folder that cannot be created is logged once; writes into
    // it then fail and report their own errors.
    static std::filesystem::path Path();
    static std::filesystem::path File(std::string_view name) { return Path() / name; }

    // Where the folder would be with no explicit choice, from the given environment values
    // (either may be empty).
    static std::filesystem::path PlatformDefault(std::string_view xdgDataHome, std::string_view home,
                                                 std::string_view applicationName);
};

}  // namespace engine
