#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// The game's one-shot sounds, one audio source each.
enum class GameSound {
    Win,
    Lose,
    EnemyBlow,
    PlayerKillEnemy,
    PlayerKillEnemyWithSlowMo,
    Explosion,
    CoinCollected,
    GemCollected,
    KeyCollected,
    BoxDestroy,
    ButtonClick,
    LandInCounter,
    ChestOpen,
    SkinBought,
    SkinNotEnoughMoney,
};

inline constexpr size_t kGameSoundCount = static_cast<size_t>(GameSound::SkinNotEnoughMoney) + 1;

// The sound's key in the audio settings file ("coinCollected").
std::string_view SoundKey(GameSound sound);
std::optional<GameSound> SoundFromKey(std::string_view key);
const std::array<GameSound, kGameSoundCount>& AllGameSounds();

}  // namespace game
