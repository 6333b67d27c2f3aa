#pragma once

#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class Text;
class UiSystem;
class World;

// Looks at the user interface the way a player sees it, for tests and the player bot.
class UiQuery {
public:
    // The first button on an entity of this name.
    static Button* FindButton(const World& world, std::string_view entityName, bool includeInactive = false);
    static Text* FindText(const World& world, std::string_view entityName, bool includeInactive = false);

    // Buttons a player could press now: clickable, drawn (not faded out or scaled away, on screen) and
    // the top-most thing at their centre. In drawing order, by the last layout.
    static std::vector<Button*> VisibleInteractableButtons(const UiSystem& ui);

    // The centre of the button's target graphic (else its rect) on screen, by the last layout.
    static std::optional<glm::vec2> ButtonCentre(const Button& button);

    // A press and release at a pixel; returns whether the UI took it.
    static bool Tap(UiSystem& ui, const glm::vec2& pixel, int pointerId = 0);
    // Taps the button's centre as a finger would; returns whether that clicked it.
    static bool Press(UiSystem& ui, Button& button, int pointerId = 0);
};

}  // namespace engine
