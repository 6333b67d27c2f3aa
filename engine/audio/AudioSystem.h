#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/WorldSystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The audio of one run: the mixer with its sources, the backend that plays it and a library of clips
// by name. Added to the world, it moves the backend on each frame with real (unscaled) time, since
// sound does not slow down with the time scale, and pauses it while the application is paused.
//
// A backend that cannot start (no sound card) is replaced by the null backend with a warning: the
// game goes on silently and every source still behaves as if heard.
class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The SDL device for a windowed run, the null backend headless.
    static std::unique_ptr<IAudioBackend> CreateDefaultBackend(bool headless);

    AudioSource& CreateSource(std::string name) { return _mixer.CreateSource(std::move(name)); }
    void DestroySource(AudioSource& source) { _mixer.DestroySource(source); }
    AudioSource* FindSource(std::string_view name) const { return _mixer.FindSource(name); }

    // Clips by name; adding a clip under a name already used replaces it.
    void AddClip(ClipPtr clip);
    ClipPtr FindClip(std::string_view name) const;
    // Synthesises the recipes' sounds at the mixer's rate and adds them to the library. The null
    // backend, which never mixes, gets silent clips of the same lengths: sources play them just as
    // long, without the cost of making sounds nobody hears.
    void AddSynthesizedClips(const std::vector<ClipRecipe>& recipes);

    void SetMasterVolume(float volume) { _mixer.SetMasterVolume(volume); }
    float MasterVolume() const { return _mixer.MasterVolume(); }

    AudioMixer& Mixer() { return _mixer; }
    const IAudioBackend& Backend() const { return *_backend; }
    const std::deque<std::string>& PlayedClips() const { return _mixer.PlayedClips(); }
    void ClearPlayedClips() { _mixer.ClearPlayedClips(); }

    void Update(double realSeconds) { _backend->Update(realSeconds); }
    void OnAnimate(World& world) override;
    void OnApplicationPause(World&, bool paused) override { _backend->SetPaused(paused); }
    void OnApplicationQuit(World&) override { _backend->Stop(); }

private:
    // Declared before the backend: the backend stops (and the device thread with it) first.
    AudioMixer _mixer;
    std::unique_ptr<IAudioBackend> _backend;
    std::map<std::string, ClipPtr, std::less<>> _clips;
};

}  // namespace engine
