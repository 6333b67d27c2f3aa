/*
 * Owns one audio source per game sound plus a looping music source, from OnCreated to OnDestroyed.
 * Effects are played directly, while changes of music volume mostly go through a single fade. The
 * sound preference is read anew on each request, so a change takes effect at the next call.
 * Without the run's systems the source pointers stay null, and the methods treat that as silence.
 */
#include "game/common/audio/AudioSourceManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/TweenSystem.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/GameStateManager.h"

#include <fmt/format.h>

namespace game {

// Keeps a plain pointer, so the state manager has to outlive its use here. Without one,
// MainMusicEnable assumes the main menu.
void AudioSourceManager::Construct(GameStateManager& gameStateManager) { _gameStateManager = &gameStateManager; }

engine::AudioSystem* AudioSourceManager::Audio() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems ? &systems->Audio() : nullptr;
}

engine::Preferences* AudioSourceManager::Prefs() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems ? &systems->Prefs() : nullptr;
}

bool AudioSourceManager::IsSoundEnabled(const engine::Preferences& preferences) {
    // A preference that was never stored counts as on.
    return preferences.GetInt(kSoundEnabledKey, 1) != 0;
}

// Without preferences sound counts as off.
bool AudioSourceManager::IsSoundEnabled() const {
    const engine::Preferences* preferences = Prefs();
    return preferences && IsSoundEnabled(*preferences);
}

// Subscribes to the level event last, so the handler finds the music source in place. Without an
// audio system it returns before that, and the music is never started.
void AudioSourceManager::OnCreated() {
    engine::AudioSystem* audio = Audio();
    if (!audio) {
        engine::Log::Error("the game's sounds need the run's systems in the world; the game stays silent");
        return;
    }
    _settings = AudioSettings::LoadDefault();
    for (GameSound sound : AllGameSounds()) {
        const SoundSettings& settings = _settings.Of(sound);
        engine::AudioSource& source = MakeSource(*audio, SoundKey(sound), settings.Clip);
        source.SetVolume(settings.Volume);
        source.SetPitch(settings.Pitch);
        // Stored under the enum value, the same index as in the settings.
        _sources[static_cast<size_t>(sound)] = &source;
    }
    _mainMenu = &MakeSource(*audio, "mainMenu", _settings.MusicClip);
    _mainMenu->SetLoop(true);
    _mainMenu->SetVolume(IsSoundEnabled() ? kBaseMusicVolume : kOffMusicVolume);
    // Ready at its first bar; the main menu resumes it once the first level has loaded.
    _mainMenu->Play();
    _mainMenu->Pause();
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &AudioSourceManager::OnLevelLoadingCompleted);
}

void AudioSourceManager::OnLevelLoadingCompleted() {
    // Only the first finished load starts the music; later ones must not fade it in from silence
    // again.
    if (_musicStarted) return;
    _musicStarted = true;
    PlayMainMenuSound();
}

// Hands back a source even when the clip is not found, so callers can set volume and pitch without
// a check.
engine::AudioSource& AudioSourceManager::MakeSource(engine::AudioSystem& audio, std::string_view key,
                                                    const std::string& clipName) {
    engine::AudioSource& source = audio.CreateSource(fmt::format("Game/{}", key));
    if (engine::ClipPtr clip = audio.FindClip(clipName)) {
        source.SetClip(std::move(clip));
    } else {
        engine::Log::Warning("sound {}: no clip named {}; it stays silent", key, clipName);
    }
    return source;
}

void AudioSourceManager::OnDestroyed() {
    // The fade's callbacks capture this object, so it has to end before the object goes.
    _musicFade.Kill();
    // The audio system may already be gone at the end of a run.
    if (engine::AudioSystem* audio = Audio()) {
        for (engine::AudioSource* source : _sources) {
            if (source) audio->DestroySource(*source);
        }
        if (_mainMenu) audio->DestroySource(*_mainMenu);
    }
    // Cleared even when the audio system is gone, so a late call finds null instead of a dangling
    // pointer.
    _sources.fill(nullptr);
    _mainMenu = nullptr;
}

void AudioSourceManager::Play(GameSound sound) {
    engine::AudioSource* source = Source(sound);
    if (!source || !IsSoundEnabled()) return;
    source->Play();
}

float AudioSourceManager::MusicVolume() const { return _mainMenu ? _mainMenu->Volume() : kOffMusicVolume; }

bool AudioSourceManager::IsMusicPaused() const { return !_mainMenu || _mainMenu->IsPaused(); }

void AudioSourceManager::SetMusicVolume(float volume) {
    if (_mainMenu) _mainMenu->SetVolume(volume);
}

void AudioSourceManager::FadeMusicTo(float volume) {
    // A running fade is ended first, or two of them would write the volume in turn.
    _musicFade.Kill();
    GameSystems* systems = GameSystems::Of(GetWorld());
    // With no tween system to run a fade, the volume jumps straight to its goal.
    if (!_mainMenu || !systems) {
        SetMusicVolume(volume);
        return;
    }
    _musicFade = systems->Tweens().To<float>([this] { return MusicVolume(); }, [this](float value) { SetMusicVolume(value); },
                                   volume, kMusicFadeSeconds)
                     .SetUpdate(true)
                     .SetTarget(*this);
}

void AudioSourceManager::MainMusicToBaseVolume() {
    // With sound off no fade starts, so the music is not raised behind the player's setting.
    if (IsSoundEnabled()) FadeMusicTo(kBaseMusicVolume);
}

void AudioSourceManager::MainMusicToHalfVolume() {
    if (IsSoundEnabled()) FadeMusicTo(kHalfMusicVolume);
}

// Does not look at the preference, so it also works once sound has been switched off. The fade is
// killed before the volume is set, since its next step would raise it again.
void AudioSourceManager::MainMusicDisable() {
    _musicFade.Kill();
    SetMusicVolume(kOffMusicVolume);
    if (_mainMenu) _mainMenu->Pause();
}

// Resumes the music whatever the preference, but the volume rises only when sound is on, so the
// preference has to be stored before this is called.
void AudioSourceManager::MainMusicEnable() {
    if (_mainMenu) _mainMenu->UnPause();
    const GameState state = _gameStateManager ? _gameStateManager->CurrentGameState() : GameState::MainMenu;
    switch (state) {
        case GameState::MainMenu:
        case GameState::LevelLoading: MainMusicToBaseVolume(); break;
        // The states reached from play keep the music under the game's sounds.
        case GameState::Gameplay:
        case GameState::Shop:
        case GameState::LevelComplete:
        case GameState::LevelFailed: MainMusicToHalfVolume(); break;
    }
}

void AudioSourceManager::PlayMainMenuSound() {
    if (!IsSoundEnabled()) return;
    // Set to silence first, because the fade starts from the current volume and would otherwise
    // have nothing to rise from.
    SetMusicVolume(kOffMusicVolume);
    FadeMusicTo(kBaseMusicVolume);
    if (_mainMenu) _mainMenu->UnPause();
}

// Does nothing with sound off, unlike MainMusicDisable, which acts whatever the setting.
void AudioSourceManager::StopMainMenuSound() {
    if (!IsSoundEnabled()) return;
    FadeMusicTo(kOffMusicVolume);
    if (_mainMenu) _mainMenu->Pause();
}

}  // namespace game
