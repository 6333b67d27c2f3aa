#pragma once

#include "engine/audio/AudioClip.h"

#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

// One voice the game controls: a clip with its volume (0..1), pitch (playback speed) and loop flag,
// plus any number of one-shot clips layered on top of it. Made and owned by the AudioMixer; every
// method is safe to call while the device thread mixes.
class AudioSource {
public:
    AudioSource(std::string name, AudioMixer& mixer, std::mutex& mutex);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return _name; }

    // Setting a clip stops the source and rewinds it.
    void SetClip(ClipPtr clip);
    ClipPtr Clip() const;
    void SetVolume(float volume);
    float Volume() const;
    void SetPitch(float pitch);
    float Pitch() const;
    void SetLoop(bool loop);
    bool Loop() const;

    // Plays the clip from its start (restarting it if it already plays).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds the clip where it is; UnPause goes on from there. One-shots are not held.
    void Pause();
    void UnPause();
    bool IsPaused() const;
    // True while the clip (playing, not paused) or any one-shot of this source still sounds.
    bool IsPlaying() const;
    // Plays a clip once over whatever this source plays, at this source's volume times volumeScale.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);

    // Play position of the clip, in seconds of the clip.
    double Time() const;
    void SetTime(double seconds);

    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;

private:
    friend class AudioMixer;

    struct Voice {
        ClipPtr clip;
        double position = 0.0;  // in frames of the clip
        float volumeScale = 1.0f;
    };

    // Called by the mixer with the lock held. Adds this source's sound into `out` (when it is not
    // empty) and moves the play positions on by `frames` output frames.
    void Render(std::span<float> out, size_t frames, int outputRate, float gain);
    // Advances one voice; returns false when a voice that does not loop has run out.
    bool RenderVoice(Voice& voice, bool loop, std::span<float> out, size_t frames, int outputRate, float gain);

    std::string _name;
    AudioMixer& _mixer;
    std::mutex& _mutex;
    Voice _main;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
