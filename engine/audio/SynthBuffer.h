#pragma once

#include "engine/core/Random.h"

#include <cstddef>
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw };

// A tone with an attack and an exponential decay whose pitch glides (exponentially) from StartHz to
// EndHz over its length. Times in seconds; Decay is the time constant (0 holds the level).
struct SynthTone {
    double Start = 0.0;
    double Length = 0.1;
    double StartHz = 440.0;
    double EndHz = 0.0;  // 0: no glide
    Wave Shape = Wave::Sine;
    float Amplitude = 0.5f;
    double Attack = 0.004;
    double Decay = 0.0;
    double VibratoHz = 0.0;
    double VibratoDepth = 0.0;  // as a fraction of the frequency
};

// White noise through a one-pole filter whose cutoff glides from StartCutoffHz to EndCutoffHz.
struct SynthNoise {
    double Start = 0.0;
    double Length = 0.1;
    double StartCutoffHz = 4000.0;
    double EndCutoffHz = 0.0;  // 0: no glide
    bool HighPass = false;
    float Amplitude = 0.5f;
    double Attack = 0.002;
    double Decay = 0.0;
};

// The sample buffer a synthesised clip is written into, layer by layer. Every layer ends with a
// short release so nothing clicks where it stops.
class SynthBuffer {
public:
    SynthBuffer(int sampleRate, double seconds);

    // While one exists on a thread, that thread's buffers keep their length and stay silent: the
    // layers are not computed (a recipe then gives a silent clip of its own length).
    class Silence {
    public:
        Silence();
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
    };

    int SampleRate() const { return _sampleRate; }
    size_t Size() const { return _samples.size(); }

    void Add(const SynthTone& tone);
    void Add(const SynthNoise& noise, Random& random);
    // Soft saturation for growl and crunch; drive > 1 pushes the sound into it.
    void Saturate(float drive);
    // Scales the whole buffer so its loudest sample reaches `peak`.
    void Normalize(float peak);
    std::vector<float> Take() { return std::move(_samples); }

    static double MidiToHz(double note);

private:
    // Range of samples a layer covers, clipped to the buffer.
    void Span(double start, double length, size_t& first, size_t& last) const;
    float Envelope(double t, double length, double attack, double decay) const;

    int _sampleRate;
    bool _silent;
    std::vector<float> _samples;
};

}  // namespace engine
