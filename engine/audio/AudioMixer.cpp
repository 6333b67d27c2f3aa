/*
 * Keeps the list of sources and drives them all under one mutex, which it also lends to each
 * source. Game calls and the mixing thread therefore take turns on the same lock. Mix and Advance
 * walk the same sources through AudioSource::Render, with or without a buffer to fill. The mutex
 * is not recursive, so code that holds it must not call a source's public locking methods.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int outputRate) : _outputRate(outputRate > 0 ? outputRate : 48000) {}

int AudioMixer::OutputRate() const {
    std::lock_guard lock(_mutex);
    return _outputRate;
}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard lock(_mutex);
    // Other rates are ignored because rendering divides by this value. Voices keep their positions
    // in clip frames, so a change does not move them.
    if (rate > 0) _outputRate = rate;
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(_mutex);
    return _masterVolume;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _masterVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

AudioSource& AudioMixer::CreateSource(std::string name) {
    auto source = std::make_unique<AudioSource>(std::move(name), *this, _mutex);
    AudioSource& created = *source;
    std::lock_guard lock(_mutex);
    _sources.push_back(std::move(source));
    return created;
}

void AudioMixer::DestroySource(AudioSource& source) {
    // Declared outside the locked block so that the source, and any clip it was the last to hold,
    // is freed after the mutex is released and mixing does not wait for it.
    std::unique_ptr<AudioSource> removed;
    {
        std::lock_guard lock(_mutex);
        auto found = std::find_if(_sources.begin(), _sources.end(), [&](const auto& s) { return s.get() == &source; });
        if (found == _sources.end()) return;
        removed = std::move(*found);
        _sources.erase(found);
    }
}

AudioSource* AudioMixer::FindSource(std::string_view name) const {
    std::lock_guard lock(_mutex);
    for (const auto& source : _sources) {
        if (source->Name() == name) return source.get();
    }
    return nullptr;
}

size_t AudioMixer::SourceCount() const {
    std::lock_guard lock(_mutex);
    return _sources.size();
}

size_t AudioMixer::PlayingSourceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_sources.begin(), _sources.end(), [](const auto& source) {
        // Repeats the test of IsPlaying on the fields themselves, since calling IsPlaying here
        // would lock the held mutex again.
        return (source->_playing && !source->_paused) || !source->_oneShots.empty();
    }));
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    {
        std::lock_guard lock(_mutex);
        for (auto& source : _sources) source->Render(out, out.size(), _outputRate, _masterVolume);
    }
    // Clamps after all sources are summed: 0.7 and 0.6 give 1.3, which goes out as 1.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::Advance(size_t frames) {
    if (frames == 0) return;
    std::lock_guard lock(_mutex);
    for (auto& source : _sources) source->Render({}, frames, _outputRate, _masterVolume);
}

void AudioMixer::RecordPlayed(std::string clipName) {
    _played.push_back(std::move(clipName));
    if (_played.size() > kPlayedLogLength) _played.pop_front();
}

}  // namespace engine

