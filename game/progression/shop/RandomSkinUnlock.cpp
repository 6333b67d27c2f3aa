/*
 * Gathers the locked skins into one list and picks from it by index; Unlock builds on Draw and
 * passes the result to the save.
 */
#include "game/progression/shop/RandomSkinUnlock.h"

#include "engine/core/Random.h"
#include "game/persistence/GameSaveManager.h"

#include <vector>

namespace game {

std::optional<RandomSkinUnlock::Skin> RandomSkinUnlock::Draw(const GameSaveManager& save, engine::Random& random,
                                                              std::optional<SkinType> type) {
    std::vector<Skin> locked;
    for (SkinType each : {SkinType::Weapon, SkinType::Skin}) {
        if (type && *type != each) continue;
        for (const SkinDataSave& skin : save.GetLockedSkins(each)) locked.push_back({each, skin.SkinID});
    }
    // Returns before touching the random source, so an empty draw leaves the seeded sequence where
    // it was.
    if (locked.empty()) return std::nullopt;
    // Each skin weighs the same, not each type: with three locked Weapon entries and one locked
    // Skin entry, a weapon comes up three times in four.
    return locked[static_cast<size_t>(random.Range(0, static_cast<int>(locked.size())))];
}

std::optional<RandomSkinUnlock::Skin> RandomSkinUnlock::Unlock(GameSaveManager& save, engine::Random& random,
                                                                std::optional<SkinType> type) {
    const std::optional<Skin> skin = Draw(save, random, type);
    if (skin) save.UseSkin(skin->Id, skin->Type);
    return skin;
}

}  // namespace game
