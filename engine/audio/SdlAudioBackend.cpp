/*
 * Opens an SDL device whose callback has the mixer fill each buffer, so after Start the sound is
 * pulled by SDL's thread and not by frame updates. The device and the audio subsystem are released
 * in reverse order of their opening, and Stop may be called in any state because it checks each of
 * them.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <span>

namespace engine {

SdlAudioBackend::~SdlAudioBackend() { Stop(); }

bool SdlAudioBackend::Start(AudioMixer& mixer, std::string& error) {
    // Releases what an earlier Start opened, so its device handle is not lost.
    Stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    _subsystemStarted = true;

    SDL_AudioSpec wanted{};
    wanted.freq = _desiredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = static_cast<Uint16>(_bufferFrames);
    wanted.callback = &SdlAudioBackend::FillBuffer;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts our mono float stream to whatever the device wants.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        // Copied before Stop makes further SDL calls, which could replace the message.
        error = SDL_GetError();
        Stop();
        return false;
    }
    mixer.SetOutputRate(obtained.freq);
    // SDL opens devices paused, so the first callback comes only after the output rate is set.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioBackend::Stop() {
    if (_device != 0) {
        // Closing waits for a running callback, so the mixer is not touched afterwards.
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
    }
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void SdlAudioBackend::FillBuffer(void* mixer, uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    // SDL counts bytes: 4096 bytes are 1024 mono float samples.
    static_cast<AudioMixer*>(mixer)->Mix(std::span<float>(samples, static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace engine
