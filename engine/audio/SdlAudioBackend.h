#pragma once

#include "engine/audio/IAudioBackend.h"

#include <cstdint>

namespace engine {

// Plays the mix on the default SDL audio device. SDL calls back on its own thread for each buffer
// and the mixer fills it; the output is mono float and SDL converts it to what the device takes.
class SdlAudioBackend : public IAudioBackend {
public:
    explicit SdlAudioBackend(int desiredRate = 48000, int bufferFrames = 1024)
        : _desiredRate(desiredRate), _bufferFrames(bufferFrames) {}
    ~SdlAudioBackend() override;

    std::string_view Name() const override { return "sdl"; }
    bool Start(AudioMixer& mixer, std::string& error) override;
    void Stop() override;
    void Update(double) override {}
    void SetPaused(bool paused) override;

private:
    static void FillBuffer(void* mixer, uint8_t* stream, int bytes);

    int _desiredRate;
    int _bufferFrames;
    uint32_t _device = 0;
    bool _subsystemStarted = false;
};

}  // namespace engine
