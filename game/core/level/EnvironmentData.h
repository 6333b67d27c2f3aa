#pragma once

#include <string>

namespace game {

// One environment record: the key of the environment file to load ("Environments/Meadow") and
// the record's name ("Meadow"), which the environment's instance carries so that a level using
// the same record keeps the environment already there.
struct EnvironmentData {
    std::string Name;
    std::string EnvironmentPrefab;

    // The record for an environment key; its name is the key's last part.
    static EnvironmentData FromKey(const std::string& key) {
        const size_t slash = key.rfind('/');
        return {slash == std::string::npos ? key : key.substr(slash + 1), key};
    }

    friend bool operator==(const EnvironmentData&, const EnvironmentData&) = default;
};

}  // namespace game
