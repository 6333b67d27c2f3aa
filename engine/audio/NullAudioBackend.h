#pragma once

#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays nothing but moves every source on with the real time of the frames, so clips end, loop and
// report IsPlaying exactly as they would on a device. Used headless and when no device opens.
class NullAudioBackend : public IAudioBackend {
public:
    explicit NullAudioBackend(int outputRate = 48000) : _outputRate(outputRate) {}

    std::string_view Name() const override { return "null"; }
    bool Start(AudioMixer& mixer, std::string& error) override;
    void Stop() override { _mixer = nullptr; }
    void Update(double realSeconds) override;
    void SetPaused(bool paused) override { _paused = paused; }

private:
    AudioMixer* _mixer = nullptr;
    int _outputRate;
    // Fractions of a frame carried to the next update, so many short frames add up exactly.
    double _pendingFrames = 0.0;
    bool _paused = false;
};

}  // namespace engine
