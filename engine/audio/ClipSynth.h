#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace engine {

// Makes the game's short sounds at start-up from oscillators and filtered noise, so the game ships
// no sound files. Each clip is the same on every call (its noise comes from a seed of its own).
//
// Clips: "Hit", "Whoosh", "Slash", "Thump", "Coin", "Block", "Key", "Explosion", "Gunshot", "Click",
// "Tick" (a counter filling up), "Win", "Lose", "Heal", "Rage", "ChestOpen", "Purchase", "Denied",
// and "Music", a cheerful four-bar loop at 120 beats per minute that repeats without a seam.
class ClipSynth {
public:
    explicit ClipSynth(int sampleRate = 44100);

    int SampleRate() const { return _sampleRate; }
    static const std::vector<std::string_view>& Names();
    // Null when no clip has this name.
    ClipPtr Make(std::string_view name) const;
    std::vector<ClipPtr> MakeAll() const;
    // Clips of the same names and lengths, all silence, made without synthesising anything.
    std::vector<ClipPtr> MakeAllSilent() const;

    static constexpr double kMusicBeatsPerMinute = 120.0;
    static constexpr int kMusicBars = 4;
    static constexpr double kMusicSeconds = kMusicBars * 4 * 60.0 / kMusicBeatsPerMinute;

private:
    int _sampleRate;
};

}  // namespace engine
