#pragma once

#include "engine/audio/ClipSynth.h"

#include <vector>

namespace game {

// The game's short sounds, made at start-up from oscillators and filtered noise, so the game ships
// no sound files: "Hit", "Whoosh", "Slash", "Thump", "Coin", "Block", "Key", "Explosion",
// "Gunshot", "Click", "Tick" (a counter filling up), "Win", "Lose", "Heal", "Rage", "ChestOpen",
// "Purchase", "Denied", and "Music", a cheerful four-bar loop at 120 beats per minute that repeats
// without a seam. The session hands them to the audio system (GameSystems::Options::sounds).
class SoundRecipes {
public:
    static const std::vector<engine::ClipRecipe>& All();

    static constexpr double kMusicBeatsPerMinute = 120.0;
    static constexpr int kMusicBars = 4;
    static constexpr double kMusicSeconds = kMusicBars * 4 * 60.0 / kMusicBeatsPerMinute;
};

}  // namespace game
