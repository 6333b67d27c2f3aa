#pragma once

#include "game/persistence/CurrencyData.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// The influencers' codes and what each pays ("rewards/InfluencerCodes.json"): a code is 1 to 32
// letters, digits, '-' or '_' (what a link can carry), and pays one or more sums of coins or blocks.
class InfluencerCodes {
public:
    static constexpr const char* kDefaultFile = "rewards/InfluencerCodes.json";

    // The rewards of the code (matched exactly), or null for a code nobody handed out.
    const std::vector<CurrencyData>* Rewards(const std::string& code) const;
    size_t Count() const { return _codes.size(); }

    // Throws engine::ContentError naming the file and the field.
    static InfluencerCodes Read(const engine::ContentNode& root);
    static InfluencerCodes Load(const std::filesystem::path& file);
    static InfluencerCodes LoadDefault();

private:
    std::map<std::string, std::vector<CurrencyData>, std::less<>> _codes;
};

}  // namespace game
