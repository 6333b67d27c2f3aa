#pragma once

#include "engine/tween/Ease.h"

#include <filesystem>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// A stretch of the multiplier bar: pointer positions from From (inclusive) to To (exclusive), in
// canvas units along the bar, and the coin multiplier it gives.
struct MultiplierZone {
    float From = 0.0f;
    float To = 0.0f;
    int Multiplier = 2;
};

// The authored values of a level's end ("rewards/LevelEnd.json"): when the level-complete screen
// shows what, the multiplier bar and its pointer, the reward popup and the revive countdown. Every
// field may be left out; unknown fields are errors.
struct LevelEndSettings {
    static constexpr const char* kDefaultFile = "rewards/LevelEnd.json";

    // Level numbers (1-based) after which the blocks offer is made.
    std::vector<int> LevelsWithMultiplyBlocksOffer;
    // Seconds: the screen's fade before the skin progression, the panel before the buttons, the
    // multiply button before the next level button, the buttons' exit before the next level loads.
    float OpenDelaySeconds = 0.15f;
    float BaseUiDelaySeconds = 1.0f;
    float NextLevelButtonDelaySeconds = 2.5f;
    float HideSeconds = 1.0f;
    int RewardButtonMultiplier = 2;

    std::vector<MultiplierZone> Zones{{0.0f, 115.0f, 2}, {115.0f, 230.0f, 3}, {230.0f, 437.0f, 5},
                                      {437.0f, 555.0f, 3}, {555.0f, 668.0f, 2}};
    // The multiplier of a pointer outside every zone.
    int OutsideMultiplier = 2;
    // The pointer sweeps from PointerFrom to PointerTo and back, each way in PointerSeconds.
    float PointerFrom = 0.0f;
    float PointerTo = 668.0f;
    float PointerSeconds = 1.0f;
    engine::Ease PointerEase = engine::Ease::InOutSine;

    // Real seconds before a reward popup offers its reject button.
    float DelayBeforeShowRejectButton = 1.5f;

    // Seconds of the revive countdown, and before the reject button shows.
    float FailedTime = 5.0f;
    float FailedDelayBeforeShow = 3.0f;

    // Throws engine::ContentError naming the file and the field.
    static LevelEndSettings Read(const engine::ContentNode& root);
    // On any problem logs it and returns the built-in values.
    static LevelEndSettings Load(const std::filesystem::path& file);
    static LevelEndSettings LoadDefault();
};

}  // namespace game
