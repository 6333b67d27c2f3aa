/*
 * Synthesises sound by adding tone and noise layers into one float buffer, which can then be
 * saturated and scaled. Each layer is mapped to a sample range and multiplied by an envelope, and
 * overlapping layers sum, so levels can pass 1 until Saturate or Normalize brings them down. A
 * thread-local counter decides at construction whether a buffer stays silent.
 */
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kReleaseSeconds = 0.006;

float Oscillate(Wave wave, double phase) {
    // Phase counts cycles, not radians; only its fraction matters.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTau * cycle));
        // Rises from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, then falls back.
        case Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(cycle - 0.5));
        case Wave::Square: return cycle < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw: return static_cast<float>(2.0 * cycle - 1.0);
    }
    return 0.0f;
}

// Moves by equal ratios, as pitch is heard: from 220 to 880, halfway gives 440. When a glide is
// wanted, `from` must be above zero too.
double Glide(double from, double to, double progress) {
    if (to <= 0.0 || to == from) return from;
    return from * std::pow(to / from, progress);
}

// Silences alive on this thread.
thread_local int tSilences = 0;

}  // namespace

SynthBuffer::Silence::Silence() { ++tSilences; }
SynthBuffer::Silence::~Silence() { --tSilences; }

// The silent flag is read once here, so a buffer keeps it even after the Silence has gone.
SynthBuffer::SynthBuffer(int sampleRate, double seconds)
    : _sampleRate(sampleRate),
      _silent(tSilences > 0),
      _samples(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

double SynthBuffer::MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void SynthBuffer::Span(double start, double length, size_t& first, size_t& last) const {
    auto toIndex = [this](double seconds) {
        return std::min(_samples.size(), static_cast<size_t>(std::max(0L, std::lround(seconds * _sampleRate))));
    };
    first = toIndex(start);
    last = toIndex(start + length);
}

// Multiplies attack, decay and release. With a 0.004 s attack, t = 0.002 gives half level; 0.003 s
// before the end, the 0.006 s release halves whatever level is left.
float SynthBuffer::Envelope(double t, double length, double attack, double decay) const {
    double level = attack > 0.0 && t < attack ? t / attack : 1.0;
    if (decay > 0.0 && t > attack) level *= std::exp(-(t - attack) / decay);
    const double untilEnd = length - t;
    if (untilEnd < kReleaseSeconds) level *= std::max(0.0, untilEnd / kReleaseSeconds);
    return static_cast<float>(level);
}

void SynthBuffer::Add(const SynthTone& tone) {
    if (_silent) return;
    size_t first = 0;
    size_t last = 0;
    Span(tone.Start, tone.Length, first, last);
    double phase = 0.0;
    for (size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / _sampleRate;
        double hz = Glide(tone.StartHz, tone.EndHz, t / tone.Length);
        if (tone.VibratoHz > 0.0) hz *= 1.0 + tone.VibratoDepth * std::sin(kTau * tone.VibratoHz * t);
        _samples[i] += tone.Amplitude * Envelope(t, tone.Length, tone.Attack, tone.Decay) * Oscillate(tone.Shape, phase);
        // Phase is accumulated step by step because the frequency changes; computing it as hz * t
        // would make the wave jump during a glide or vibrato.
        phase += hz / _sampleRate;
    }
}

void SynthBuffer::Add(const SynthNoise& noise, Random& random) {
    if (_silent) return;
    size_t first = 0;
    size_t last = 0;
    Span(noise.Start, noise.Length, first, last);
    float lowPassed = 0.0f;
    for (size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / _sampleRate;
        const double cutoff = Glide(noise.StartCutoffHz, noise.EndCutoffHz, t / noise.Length);
        // Share of the gap to the new input closed per sample: a 4000 Hz cutoff at 48000 Hz gives
        // about 0.41.
        const float blend = static_cast<float>(1.0 - std::exp(-kTau * cutoff / _sampleRate));
        const float white = random.Range(-1.0f, 1.0f);
        lowPassed += blend * (white - lowPassed);
        // The high-pass output is what the low-pass leaves behind, so one filter state serves
        // both.
        const float filtered = noise.HighPass ? white - lowPassed : lowPassed;
        _samples[i] += noise.Amplitude * Envelope(t, noise.Length, noise.Attack, noise.Decay) * filtered;
    }
}

void SynthBuffer::Saturate(float drive) {
    if (_silent) return;
    for (float& sample : _samples) sample = std::tanh(sample * drive);
}

void SynthBuffer::Normalize(float peak) {
    if (_silent) return;
    float loudest = 0.0f;
    for (float sample : _samples) loudest = std::max(loudest, std::fabs(sample));
    // An all-zero buffer has no peak to scale and would divide by zero.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& sample : _samples) sample *= gain;
}

}  // namespace engine
