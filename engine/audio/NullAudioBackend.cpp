/*
 * Turns elapsed real time into whole mixer frames and advances the mixer by them.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

bool NullAudioBackend::Start(AudioMixer& mixer, std::string&) {
    _mixer = &mixer;
    _mixer->SetOutputRate(_outputRate);
    _pendingFrames = 0.0;
    return true;
}

void NullAudioBackend::Update(double realSeconds) {
    // Written as a negation so that NaN is rejected too.
    if (!_mixer || _paused || !(realSeconds > 0.0)) return;
    // At 48000 Hz, 0.01001 s is 480.48 frames: 480 advance, 0.48 waits.
    _pendingFrames += realSeconds * _outputRate;
    const double whole = std::floor(_pendingFrames);
    _pendingFrames -= whole;
    _mixer->Advance(static_cast<size_t>(whole));
}

}  // namespace engine
