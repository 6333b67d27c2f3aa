#pragma once

namespace game {

// Maps game moments to haptic presets.
class VibrationService {
public:
    static void LevelComplete() {}
    static void LevelFail() {}
};

}  // namespace game
