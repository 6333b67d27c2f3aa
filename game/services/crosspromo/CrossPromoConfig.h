#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// The other games the "more games" card shows, one at a time in turn ("Vexaro/CrossPromo.json").
// A card's id is its name in the attribution SDK's cross-promotion tokens; its link, when it has
// one, is an https address that a tap opens in the browser.
struct CrossPromoConfig {
    static constexpr const char* kFileName = "CrossPromo.json";

    struct Card {
        std::string Id;
        std::string Title;
        std::string Text;
        std::string Icon;
        std::string Link;
    };
    std::vector<Card> Cards;

    // Throws engine::ContentError naming the file and the field.
    static CrossPromoConfig Read(const engine::ContentNode& root);
    static CrossPromoConfig Load(const std::filesystem::path& vexaroContentFolder);
};

}  // namespace game
