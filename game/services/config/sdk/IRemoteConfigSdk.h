#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

// The remote configuration: named values (numbers, texts, flags) the game reads by key.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    virtual bool IsReady() const = 0;
    // The value of the key, or nothing when the configuration does not know it.
    virtual std::optional<nlohmann::json> Value(const std::string& key) const = 0;
};

}  // namespace game
