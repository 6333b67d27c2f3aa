/*
 * Turns raw samples into clips that the mixing code can use without further checks on rate or
 * range. Both factory functions end in the constructor, which does all the cleaning, so its rules
 * hold however a clip is made.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {
    // A rate within these bounds is never zero, so dividing by it, as LengthSeconds does, is well
    // defined.
    if (_sampleRate < kMinSampleRate || _sampleRate > kMaxSampleRate) {
        Log::Error("audio clip '{}': sample rate {} Hz is out of range, using 48000 Hz", _name, sampleRate);
        _sampleRate = 48000;
    }
    // Out-of-range or non-finite samples would turn into clicks or poison the whole mix.
    for (float& sample : _samples) sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int sampleRate,
                                                      std::span<const int16_t> samples) {
    std::vector<float> converted(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    std::transform(samples.begin(), samples.end(), converted.begin(),
                   [](int16_t sample) { return static_cast<float>(sample) / 32768.0f; });
    return FromFloat(std::move(name), sampleRate, std::move(converted));
}

// Largest absolute sample; 0 for an empty clip.
float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float sample : _samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

}  // namespace engine
