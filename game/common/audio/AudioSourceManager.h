#pragma once

#include "engine/core/Component.h"

namespace game {

class GameStateManager;

// One operation per game sound, and the main music's volume.
class AudioSourceManager : public engine::Component {
public:
    static constexpr float kBaseMusicVolume = 0.3f;
    static constexpr float kHalfMusicVolume = 0.15f;

    void Construct(GameStateManager& gameStateManager);

    void MainMusicToBaseVolume() { _musicVolume = kBaseMusicVolume; }
    void MainMusicToHalfVolume() { _musicVolume = kHalfMusicVolume; }
    void WinSound() {}
    void LoseSound() {}
    float MusicVolume() const { return _musicVolume; }

private:
    GameStateManager* _gameStateManager = nullptr;
    float _musicVolume = kBaseMusicVolume;
};

}  // namespace game
