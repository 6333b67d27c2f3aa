#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace engine {

class Random;

// One named sound made from oscillators and noise: its samples at a sample rate, with noise drawn
// from the random source handed in (SynthBuffer builds them).
struct ClipRecipe {
    std::string_view Name;
    std::vector<float> (*Make)(int sampleRate, Random& random);
};

// Makes clips from the recipes a program registers, so it need ship no sound files. Each clip is
// the same on every call: its noise comes from a seed of its own name.
class ClipSynth {
public:
    explicit ClipSynth(std::vector<ClipRecipe> recipes, int sampleRate = 44100);

    int SampleRate() const { return _sampleRate; }
    std::vector<std::string_view> Names() const;
    // Null when no recipe has this name.
    ClipPtr Make(std::string_view name) const;
    std::vector<ClipPtr> MakeAll() const;
    // Clips of the same names and lengths, all silence, made without synthesising anything.
    std::vector<ClipPtr> MakeAllSilent() const;

private:
    std::vector<ClipRecipe> _recipes;
    int _sampleRate;
};

}  // namespace engine
