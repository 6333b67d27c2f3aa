/*
 * Holds the playback state of a source and turns it into sound. The public methods change that
 * state under the mixer's mutex, and the mixer calls Render with the same mutex already held, so
 * Render and RenderVoice must not lock. The main clip and the one-shots are both Voices and go
 * through the same resampling code. Volume and pitch are read while rendering, so changing them
 * also affects one-shots that already sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The finite test comes first because std::clamp passes NaN through. Infinities get the fallback
// too, not the nearer bound.
float ClampFinite(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

}  // namespace

AudioSource::AudioSource(std::string name, AudioMixer& mixer, std::mutex& mutex)
    : _name(std::move(name)), _mixer(mixer), _mutex(mutex) {}

void AudioSource::SetClip(ClipPtr clip) {
    std::lock_guard lock(_mutex);
    // One-shots are left alone and play on.
    _main.clip = std::move(clip);
    _main.position = 0.0;
    _playing = false;
    _paused = false;
}

ClipPtr AudioSource::Clip() const {
    std::lock_guard lock(_mutex);
    return _main.clip;
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard lock(_mutex);
    _volume = ClampFinite(volume, 0.0f, 1.0f, 0.0f);
}

float AudioSource::Volume() const {
    std::lock_guard lock(_mutex);
    return _volume;
}

void AudioSource::SetPitch(float pitch) {
    std::lock_guard lock(_mutex);
    _pitch = ClampFinite(pitch, kMinPitch, kMaxPitch, 1.0f);
}

float AudioSource::Pitch() const {
    std::lock_guard lock(_mutex);
    return _pitch;
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard lock(_mutex);
    _loop = loop;
}

bool AudioSource::Loop() const {
    std::lock_guard lock(_mutex);
    return _loop;
}

void AudioSource::Play() {
    std::string clipName;
    {
        std::lock_guard lock(_mutex);
        if (!_main.clip) return;
        _main.position = 0.0;
        _playing = true;
        _paused = false;
        // Copied under the lock, since the clip may be replaced as soon as it is released.
        clipName = _main.clip->Name();
    }
    _mixer.RecordPlayed(clipName);
}

void AudioSource::Stop() {
    std::lock_guard lock(_mutex);
    _playing = false;
    _paused = false;
    _main.position = 0.0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    std::lock_guard lock(_mutex);
    // Pausing a stopped source does nothing, so a later Play is not affected.
    if (_playing) _paused = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(_mutex);
    _paused = false;
}

bool AudioSource::IsPaused() const {
    std::lock_guard lock(_mutex);
    return _playing && _paused;
}

bool AudioSource::IsPlaying() const {
    std::lock_guard lock(_mutex);
    return (_playing && !_paused) || !_oneShots.empty();
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (!clip || clip->FrameCount() == 0) return;
    // Taken before the clip pointer is moved into the voice, after which clip is null.
    const std::string clipName = clip->Name();
    {
        std::lock_guard lock(_mutex);
        _oneShots.push_back(Voice{std::move(clip), 0.0, ClampFinite(volumeScale, 0.0f, 1.0f, 0.0f)});
    }
    _mixer.RecordPlayed(clipName);
}

double AudioSource::Time() const {
    std::lock_guard lock(_mutex);
    // Position counts clip frames, so the result does not depend on pitch: frame 22050 of a 44100
    // Hz clip is 0.5 s.
    return _main.clip ? _main.position / _main.clip->SampleRate() : 0.0;
}

void AudioSource::SetTime(double seconds) {
    std::lock_guard lock(_mutex);
    if (!_main.clip || !std::isfinite(seconds)) return;
    const double frames = static_cast<double>(_main.clip->FrameCount());
    _main.position = std::clamp(seconds * _main.clip->SampleRate(), 0.0, frames);
}

// Pause holds back the main clip alone; the one-shots below are rendered regardless. A main clip
// that runs out is stopped and rewound, while a finished one-shot is erased from the list.
void AudioSource::Render(std::span<float> out, size_t frames, int outputRate, float gain) {
    if (_playing && !_paused && _main.clip) {
        if (!RenderVoice(_main, _loop, out, frames, outputRate, gain * _volume)) {
            _playing = false;
            _main.position = 0.0;
        }
    }
    // The predicate does the rendering as well as the test, so every one-shot must pass through it
    // once per call.
    std::erase_if(_oneShots, [&](Voice& voice) {
        return !RenderVoice(voice, false, out, frames, outputRate, gain * _volume * voice.volumeScale);
    });
}

bool AudioSource::RenderVoice(Voice& voice, bool loop, std::span<float> out, size_t frames, int outputRate,
                              float gain) {
    const std::span<const float> samples = voice.clip->Samples();
    const double length = static_cast<double>(samples.size());
    // An empty clip ends at once, looping or not, which also keeps the fmod calls below from
    // dividing by zero.
    if (length == 0.0) return false;
    // Clip frames to move per output frame. A 44100 Hz clip at pitch 2 on a 48000 Hz output moves
    // 1.8375 frames each time.
    const double step = static_cast<double>(_pitch) * voice.clip->SampleRate() / outputRate;

    if (out.empty()) {
        // Without output only the position matters: move it in one go.
        voice.position += step * static_cast<double>(frames);
        if (voice.position < length) return true;
        if (!loop) return false;
        // The remainder keeps the overshoot, however many loops were skipped: position 250 in a
        // clip of 100 frames becomes 50.
        voice.position = std::fmod(voice.position, length);
        return true;
    }

    for (size_t i = 0; i < frames; ++i) {
        const size_t index = static_cast<size_t>(voice.position);
        const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // At the last sample a looping voice blends towards the first one, which avoids a jump at
        // the seam; otherwise the last sample is held.
        const size_t nextIndex = index + 1 < samples.size() ? index + 1 : (loop ? 0 : index);
        // Linear interpolation, added to what is there because all voices share the buffer.
        // Position 10.25 gives three quarters of sample 10 and one quarter of sample 11.
        out[i] += gain * (samples[index] + (samples[nextIndex] - samples[index]) * fraction);
        voice.position += step;
        // Checked after every step, so the next pass starts with an index inside the clip. The
        // rest of the buffer is left untouched when a voice ends here.
        if (voice.position >= length) {
            if (!loop) return false;
            voice.position = std::fmod(voice.position, length);
        }
    }
    return true;
}

}  // namespace engine
