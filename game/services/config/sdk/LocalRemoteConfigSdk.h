#pragma once

#include "game/services/config/sdk/IRemoteConfigSdk.h"

#include <filesystem>

namespace game {

// Our own remote configuration: the defaults shipped in content, overridden key by key by the
// values of <data folder>/remote_config.json when that file exists.
class LocalRemoteConfigSdk : public IRemoteConfigSdk {
public:
    LocalRemoteConfigSdk(const std::filesystem::path& defaultsFile, const std::filesystem::path& dataFolder);

    bool IsReady() const override { return true; }
    std::optional<nlohmann::json> Value(const std::string& key) const override;

    void Set(const std::string& key, nlohmann::json value) { _values[key] = std::move(value); }

private:
    void Merge(const std::filesystem::path& file, bool required);

    nlohmann::json _values = nlohmann::json::object();
};

}  // namespace game
