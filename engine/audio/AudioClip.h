#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A mono sound held in memory as float samples in [-1, 1], at the rate it was made with (44100 or
// 48000 Hz here; the mixer resamples to the device). Clips are immutable once made and shared
// between the sources that play them and the mixing thread.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int sampleRate, std::vector<float> samples);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int sampleRate, std::span<const int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    size_t FrameCount() const { return _samples.size(); }
    double LengthSeconds() const { return static_cast<double>(_samples.size()) / _sampleRate; }
    std::span<const float> Samples() const { return _samples; }
    float Peak() const;

    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

private:
    std::string _name;
    int _sampleRate;
    std::vector<float> _samples;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
