#pragma once

#include "game/persistence/SkinType.h"

#include <optional>

namespace engine {
class Random;
}

namespace game {

class GameSaveManager;

// "A random locked skin" as the prizes name it (a chest's best prize, a daily reward): one of the
// skins the shop offers that the player does not own yet, drawn uniformly from the seeded source.
class RandomSkinUnlock {
public:
    struct Skin {
        SkinType Type = SkinType::Weapon;
        int Id = 0;
        friend bool operator==(const Skin&, const Skin&) = default;
    };

    // Draws without changing anything, so a prize can be shown before it is granted. Both types
    // are drawn from together unless a type is given; nothing when every skin is owned.
    static std::optional<Skin> Draw(const GameSaveManager& save, engine::Random& random,
                                    std::optional<SkinType> type = std::nullopt);
    // Draws and grants: the skin is unlocked and put on (GameSaveManager::UseSkin, which raises the
    // buy and skin update events). Nothing happens when every skin is owned.
    static std::optional<Skin> Unlock(GameSaveManager& save, engine::Random& random,
                                      std::optional<SkinType> type = std::nullopt);
};

}  // namespace game
