#pragma once

#include "engine/haptics/IHapticsBackend.h"

#include <vector>

namespace engine {

// Feels nothing; keeps the presets asked for, oldest first, so tests can read them.
class NullHapticsBackend : public IHapticsBackend {
public:
    std::string_view Name() const override { return "null"; }
    void Play(HapticPreset preset, const HapticPattern&) override { _played.push_back(preset); }
    void Update(double) override {}
    void Stop() override {}

    const std::vector<HapticPreset>& Played() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<HapticPreset> _played;
};

}  // namespace engine
