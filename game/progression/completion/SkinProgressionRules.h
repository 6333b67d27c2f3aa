#pragma once

#include "game/persistence/SkinType.h"

#include <optional>

namespace engine {
class Preferences;
}

namespace game {

class GameSaveManager;
class ShopService;

// How completed levels earn skins (content/README.md, "Skin progression"). Each completed level
// moves a bar towards the next skin: the first locked skin, in the order weapon 1, body 1,
// weapon 2, body 2, ... of the shop's lists, whose ProgressPerLevel is above 0. The bar gains that
// many percent per level; at 100 the skin is unlocked and put on and the bar starts again at 0
// for the next one. A level counts once, however often its screen opens. A skin unlocked another
// way stops being the target and the bar carries its percent to the next.
class SkinProgressionRules {
public:
    static constexpr const char* kPercentKey = "SkinProgressPercent";
    static constexpr const char* kCountedLevelKey = "SkinProgressLevel";

    struct Target {
        SkinType Type = SkinType::Weapon;
        int Id = 0;
        int ProgressPerLevel = 0;
    };
    struct Step {
        Target Skin;
        int FromPercent = 0;
        int ToPercent = 0;
        bool Unlocked = false;
    };

    static std::optional<Target> NextTarget(const GameSaveManager& save, const ShopService& shop);
    // Counts the completed level `overallLevel` (the index of the level just won). Nothing when no
    // skin is left to earn; a level already counted gives its step again with no change.
    static std::optional<Step> Advance(engine::Preferences& prefs, GameSaveManager& save, const ShopService& shop,
                                       int overallLevel);
};

}  // namespace game
