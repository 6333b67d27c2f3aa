/*
 * Ties each game sound to its text key, in both directions, through one table indexed by the
 * enum's value. Key lookup is a linear scan, and an unmatched key gives an empty optional.
 */
#include "game/common/audio/GameSound.h"

namespace game {

namespace {

// Order must match the enum, since position is the only link. A list that is too short still
// compiles and leaves empty keys at its end.
constexpr std::array<std::string_view, kGameSoundCount> kKeys = {
    "win",          "lose",         "enemyBlow",     "playerKillEnemy", "playerKillEnemyWithSlowMo",
    "explosion",    "coinCollected", "gemCollected", "keyCollected",    "boxDestroy",
    "buttonClick",  "landInCounter", "chestOpen",    "skinBought",      "skinNotEnoughMoney",
};

}  // namespace

std::string_view SoundKey(GameSound sound) {
    const auto index = static_cast<size_t>(sound);
    return index < kKeys.size() ? kKeys[index] : std::string_view();
}

std::optional<GameSound> SoundFromKey(std::string_view key) {
    for (size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i] == key) return static_cast<GameSound>(i);
    }
    return std::nullopt;
}

const std::array<GameSound, kGameSoundCount>& AllGameSounds() {
    static const std::array<GameSound, kGameSoundCount> sounds = [] {
        std::array<GameSound, kGameSoundCount> all{};
        for (size_t i = 0; i < kGameSoundCount; ++i) all[i] = static_cast<GameSound>(i);
        return all;
    }();
    return sounds;
}

}  // namespace game
