#pragma once

#include <string>
#include <string_view>

namespace engine {

class AudioMixer;

// Where the mixed sound goes: a device, or nowhere at the pace of the clock.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Starts pulling sound from the mixer (and sets its output rate). False, with the reason in
    // `error`, when there is no device to play on.
    virtual bool Start(AudioMixer& mixer, std::string& error) = 0;
    virtual void Stop() = 0;
    // Once per frame with the real seconds that passed.
    virtual void Update(double realSeconds) = 0;
    // The application went to the background (true) or came back.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
