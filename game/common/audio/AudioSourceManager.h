#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/common/audio/AudioSettings.h"
#include "game/common/audio/GameSound.h"

#include <array>

namespace engine {
class AudioSource;
class AudioSystem;
class Preferences;
}  // namespace engine

namespace game {

class GameStateManager;

// The game scene's sounds: one audio source per game sound and the looping main music, with one
// operation per sound. The settings panel's sound switch (the preference "isMusicEnabled") mutes
// music and effects alike: while it is 0 no operation plays anything and the music's volume is
// left alone. A fresh install has no such preference and plays sound.
class AudioSourceManager : public engine::Component {
public:
    static constexpr const char* kSoundEnabledKey = "isMusicEnabled";
    static constexpr float kBaseMusicVolume = 0.3f;
    static constexpr float kHalfMusicVolume = 0.15f;
    static constexpr float kOffMusicVolume = 0.0f;
    // Real seconds, so that slow motion does not drag the music out.
    static constexpr float kMusicFadeSeconds = 1.0f;

    void Construct(GameStateManager& gameStateManager);
    void OnCreated() override;
    void OnDestroyed() override;

    // The sound switch; on when the preference is missing.
    static bool IsSoundEnabled(const engine::Preferences& preferences);
    bool IsSoundEnabled() const;

    void WinSound() { Play(GameSound::Win); }
    void LoseSound() { Play(GameSound::Lose); }
    void EnemyBlow() { Play(GameSound::EnemyBlow); }
    void EnemyDeath() { Play(GameSound::PlayerKillEnemy); }
    void EnemyDeathWithSlowMo() { Play(GameSound::PlayerKillEnemyWithSlowMo); }
    void Explode() { Play(GameSound::Explosion); }
    void CoinCollectedSound() { Play(GameSound::CoinCollected); }
    void GemCollectedSound() { Play(GameSound::GemCollected); }
    void KeyCollectedSound() { Play(GameSound::KeyCollected); }
    void BoxDestroy() { Play(GameSound::BoxDestroy); }
    void ButtonClickSound() { Play(GameSound::ButtonClick); }
    void LandInCounterSound() { Play(GameSound::LandInCounter); }
    void OpenChestSound() { Play(GameSound::ChestOpen); }
    void SkinBoughtSound() { Play(GameSound::SkinBought); }
    void NotEnoughMoneySound() { Play(GameSound::SkinNotEnoughMoney); }

    // Plays the sound's source from its start, when the sound switch is on.
    void Play(GameSound sound);

    // Music. The fades run over kMusicFadeSeconds; a new fade replaces the one running.
    void MainMusicToBaseVolume();
    void MainMusicToHalfVolume();
    // The settings switch: off silences and pauses the music at once; on resumes it at the volume
    // of the current game state.
    void MainMusicDisable();
    void MainMusicEnable();
    void PlayMainMenuSound();
    void StopMainMenuSound();

    float MusicVolume() const;
    bool IsMusicPaused() const;
    engine::AudioSource* MusicSource() const { return _mainMenu; }
    engine::AudioSource* Source(GameSound sound) const { return _sources[static_cast<size_t>(sound)]; }

private:
    void OnLevelLoadingCompleted();
    engine::AudioSource& MakeSource(engine::AudioSystem& audio, std::string_view key, const std::string& clipName);
    void FadeMusicTo(float volume);
    void SetMusicVolume(float volume);
    engine::Preferences* Prefs() const;
    engine::AudioSystem* Audio() const;

    GameStateManager* _gameStateManager = nullptr;
    AudioSettings _settings;
    engine::AudioSource* _mainMenu = nullptr;
    std::array<engine::AudioSource*, kGameSoundCount> _sources{};
    engine::Tween _musicFade;
    bool _musicStarted = false;
};

}  // namespace game
