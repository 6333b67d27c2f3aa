#pragma once

#include <filesystem>

namespace engine {
class ContentNode;
}

namespace game {

// When the game asks for a review ("Vexaro/StoreReview.json"): first once this many levels are
// completed, then, while the player only puts it off, again every levelsBetweenPrompts levels, and
// never more than maxPrompts times.
struct StoreReviewSettings {
    static constexpr const char* kFileName = "StoreReview.json";

    int FirstAfterLevels = 1;
    int LevelsBetweenPrompts = 3;
    int MaxPrompts = 3;

    // Throws engine::ContentError naming the file and the field.
    static StoreReviewSettings Read(const engine::ContentNode& root);
    static StoreReviewSettings Load(const std::filesystem::path& vexaroContentFolder);
};

}  // namespace game
