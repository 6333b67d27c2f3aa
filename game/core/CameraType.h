/*
 * Numbers the six camera roles from 0 to 5 without gaps.
 */
#pragma once

#include <cstdint>

namespace game {

enum class CameraType : int32_t { MainMenu = 0, Gameplay = 1, Meta = 2, Shop = 3, LevelComplete = 4, LevelFail = 5 };

}  // namespace game
