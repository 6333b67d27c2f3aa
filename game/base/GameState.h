/*
 * Names the game's states and turns each into text, at compile time if need be.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class GameState : int32_t {
    MainMenu = 0,
    Gameplay = 1,
    LevelComplete = 2,
    LevelFailed = 3,
    Shop = 4,
    LevelLoading = 5,
};

constexpr std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::MainMenu: return "MainMenu";
        case GameState::Gameplay: return "Gameplay";
        case GameState::LevelComplete: return "LevelComplete";
        case GameState::LevelFailed: return "LevelFailed";
        case GameState::Shop: return "Shop";
        case GameState::LevelLoading: return "LevelLoading";
    }
    // Reached only by a number cast to GameState that matches no enumerator, since each listed
    // state returns above.
    return "Unknown";
}

}  // namespace game
