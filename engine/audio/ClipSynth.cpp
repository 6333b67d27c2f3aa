/*
 * Builds clips by looking up a recipe by name, seeding a fresh random source from that name and
 * wrapping the samples the recipe returns.
 */
#include "engine/audio/ClipSynth.h"

#include "engine/audio/SynthBuffer.h"
#include "engine/core/Random.h"

#include <cstdint>

namespace engine {

namespace {

// Each clip's noise has a seed of its own, so adding or changing one clip leaves the others as they were.
uint64_t SeedOf(std::string_view name) {
    uint64_t hash = 1469598103934665603ull;
    // The multiplication wraps modulo 2^64 by design, and the cast gives the same hash whether
    // char is signed or not.
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

// Any rate other than 44100 becomes 48000, so 22050 also gives 48000.
ClipSynth::ClipSynth(std::vector<ClipRecipe> recipes, int sampleRate)
    : _recipes(std::move(recipes)), _sampleRate(sampleRate == 44100 ? 44100 : 48000) {}

std::vector<std::string_view> ClipSynth::Names() const {
    std::vector<std::string_view> names;
    for (const ClipRecipe& recipe : _recipes) names.push_back(recipe.Name);
    return names;
}

ClipPtr ClipSynth::Make(std::string_view name) const {
    for (const ClipRecipe& recipe : _recipes) {
        if (recipe.Name != name) continue;
        Random random(SeedOf(name));
        return AudioClip::FromFloat(std::string(name), _sampleRate, recipe.Make(_sampleRate, random));
    }
    return nullptr;
}

std::vector<ClipPtr> ClipSynth::MakeAllSilent() const {
    // Must stay alive until MakeAll returns, because buffers check for it when they are
    // constructed.
    const SynthBuffer::Silence silence;
    return MakeAll();
}

std::vector<ClipPtr> ClipSynth::MakeAll() const {
    std::vector<ClipPtr> clips;
    for (const ClipRecipe& recipe : _recipes) clips.push_back(Make(recipe.Name));
    return clips;
}

}  // namespace engine
