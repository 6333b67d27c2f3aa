#pragma once

#include "engine/audio/AudioSource.h"

#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Owns the audio sources and sums them into one mono stream at the output rate, scaled by the
// master volume and clamped to [-1, 1]. The device thread calls Mix; a silent backend calls Advance
// so play positions, loops and ends behave the same without a device.
//
// It also keeps a short log of the clip names started (Play and PlayOneShot, oldest first), so tests
// of the layers above can read what was heard.
class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 48000);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int OutputRate() const;
    void SetOutputRate(int rate);
    float MasterVolume() const;
    void SetMasterVolume(float volume);

    // Names need not be unique; FindSource returns the first match.
    AudioSource& CreateSource(std::string name);
    void DestroySource(AudioSource& source);
    AudioSource* FindSource(std::string_view name) const;
    size_t SourceCount() const;
    size_t PlayingSourceCount() const;

    // Writes `out.size()` mono frames and moves every voice on by as much.
    void Mix(std::span<float> out);
    // Moves every voice on by this many output frames without producing sound.
    void Advance(size_t frames);

    const std::deque<std::string>& PlayedClips() const { return _played; }
    void ClearPlayedClips() { _played.clear(); }
    void RecordPlayed(std::string clipName);

    static constexpr size_t kPlayedLogLength = 256;

private:
    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<AudioSource>> _sources;
    int _outputRate;
    float _masterVolume = 1.0f;
    std::deque<std::string> _played;
};

}  // namespace engine
