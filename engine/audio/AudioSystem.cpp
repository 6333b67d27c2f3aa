/*
 * Joins one mixer to one backend and keeps the clip library. The constructor leaves a started
 * backend in place, so the other methods use it without a null check. Starting also sets the
 * mixer's output rate, which is why clips are synthesised only after construction. Each frame the
 * world's unscaled time passes through Update to the backend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
    std::string error;
    if (_backend->Start(_mixer, error)) {
        Log::Info("audio: {} backend at {} Hz", _backend->Name(), _mixer.OutputRate());
        return;
    }
    Log::Warning("audio: cannot open the {} device ({}); sound is off for this run", _backend->Name(), error);
    _backend = std::make_unique<NullAudioBackend>();
    // The result is ignored because the null backend's Start has no failing path.
    _backend->Start(_mixer, error);
}

AudioSystem::~AudioSystem() { _backend->Stop(); }

std::unique_ptr<IAudioBackend> AudioSystem::CreateDefaultBackend(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    return std::make_unique<SdlAudioBackend>();
}

void AudioSystem::AddClip(ClipPtr clip) {
    if (!clip) return;
    // Copied before the pointer is moved into the map, since the key must not be read from a
    // moved-from clip.
    std::string name = clip->Name();
    _clips[std::move(name)] = std::move(clip);
}

ClipPtr AudioSystem::FindClip(std::string_view name) const {
    auto found = _clips.find(name);
    return found != _clips.end() ? found->second : nullptr;
}

void AudioSystem::AddSynthesizedClips(const std::vector<ClipRecipe>& recipes) {
    const ClipSynth synth(recipes, _mixer.OutputRate());
    const bool heard = !dynamic_cast<const NullAudioBackend*>(_backend.get());
    for (ClipPtr& clip : heard ? synth.MakeAll() : synth.MakeAllSilent()) AddClip(std::move(clip));
}

void AudioSystem::OnAnimate(World& world) { Update(world.GetTime().UnscaledDeltaTime()); }

}  // namespace engine
