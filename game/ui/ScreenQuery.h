#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class UiSystem;
class World;
}  // namespace engine

namespace game {

class BaseMenuScreen;

// Looks at the screens the way a player sees them, for the player bot and the tests: which screens
// are open, which buttons can be pressed now (by entity name), and where the free play area is.
class ScreenQuery {
public:
    struct PressableButton {
        std::string Name;  // the button's entity name ("ShopButton")
        std::string Screen;  // the entity name of the screen it is on, empty when on none
        engine::Button* Button = nullptr;
    };

    // The open screens, by their entity names ("MainMenuScreen").
    static std::vector<BaseMenuScreen*> OpenScreens(const engine::World& world);
    static std::vector<std::string> OpenScreenNames(const engine::World& world);
    static bool IsOpen(const engine::World& world, std::string_view screenName);
    // A screen by entity name, open or not.
    static BaseMenuScreen* FindScreen(const engine::World& world, std::string_view screenName);

    // The buttons a player could press now: drawn, interactable and on top at their centre.
    static std::vector<PressableButton> PressableButtons(engine::UiSystem& ui);
    static engine::Button* FindPressableButton(engine::UiSystem& ui, std::string_view buttonName);
    // Taps the button as a finger would; false when it cannot be pressed now.
    static bool PressButton(engine::UiSystem& ui, std::string_view buttonName);

    // A pixel of the play area (no UI element there), the screen's middle first; none when covered.
    static std::optional<glm::vec2> FindPlayAreaPoint(engine::UiSystem& ui);
    // A press and release on the play area; false when there is no free spot.
    static bool TapPlayArea(engine::UiSystem& ui, int pointerId = 0);
};

}  // namespace game
