/*
 * Answers questions about the UI and plays taps into it, keeping no state between calls. The
 * screen queries search the world for BaseMenuScreen components, while the button queries build on
 * each other: PressButton uses FindPressableButton, which searches the list from PressableButtons.
 * TapPlayArea stands on FindPlayAreaPoint in the same way. Both chains run the UI layout first, so
 * positions are current when they are tested.
 */
#include "game/ui/ScreenQuery.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/framework/BaseMenuScreen.h"

#include <cmath>

namespace game {

std::vector<BaseMenuScreen*> ScreenQuery::OpenScreens(const engine::World& world) {
    std::vector<BaseMenuScreen*> open;
    for (BaseMenuScreen* screen : world.FindAllOfType<BaseMenuScreen>()) {
        if (screen->Opened()) open.push_back(screen);
    }
    return open;
}

std::vector<std::string> ScreenQuery::OpenScreenNames(const engine::World& world) {
    std::vector<std::string> names;
    for (BaseMenuScreen* screen : OpenScreens(world)) names.push_back(screen->GetEntity().Name());
    return names;
}

bool ScreenQuery::IsOpen(const engine::World& world, std::string_view screenName) {
    const BaseMenuScreen* screen = FindScreen(world, screenName);
    return screen && screen->Opened();
}

// The first match wins when several screens share a name, and IsOpen then speaks for that one
// alone.
BaseMenuScreen* ScreenQuery::FindScreen(const engine::World& world, std::string_view screenName) {
    for (BaseMenuScreen* screen : world.FindAllOfType<BaseMenuScreen>(true)) {
        if (screen->GetEntity().Name() == screenName) return screen;
    }
    return nullptr;
}

// The entries copy the names but hold raw button pointers, so use the result before the UI can
// destroy any of them.
std::vector<ScreenQuery::PressableButton> ScreenQuery::PressableButtons(engine::UiSystem& ui) {
    ui.Layout();
    std::vector<PressableButton> found;
    for (engine::Button* button : engine::UiQuery::VisibleInteractableButtons(ui)) {
        const BaseMenuScreen* screen = button->GetEntity().GetComponentInParent<BaseMenuScreen>();
        found.push_back({button->GetEntity().Name(), screen ? screen->GetEntity().Name() : "", button});
    }
    return found;
}

// Each call lays out the UI and builds the whole list again; to look for several names, search one
// PressableButtons result instead.
engine::Button* ScreenQuery::FindPressableButton(engine::UiSystem& ui, std::string_view buttonName) {
    for (const PressableButton& pressable : PressableButtons(ui)) {
        if (pressable.Name == buttonName) return pressable.Button;
    }
    return nullptr;
}

bool ScreenQuery::PressButton(engine::UiSystem& ui, std::string_view buttonName) {
    engine::Button* button = FindPressableButton(ui, buttonName);
    return button && engine::UiQuery::Press(ui, *button);
}

std::optional<glm::vec2> ScreenQuery::FindPlayAreaPoint(engine::UiSystem& ui) {
    ui.Layout();
    const glm::vec2 screen = ui.ScreenSize();
    // Rows from the middle outwards, each scanned from the middle outwards, on a 1/20 grid.
    constexpr int kSteps = 20;
    for (int row = 0; row <= kSteps; ++row) {
        // Rows 0, 1, 2, 3, 4 give dy 0, -1, 1, -2, 2, and rows 19 and 20 give -10 and 10. The
        // columns follow the same pattern, so a fully covered screen costs 21 * 21 = 441 raycasts.
        const int dy = (row + 1) / 2 * (row % 2 == 0 ? 1 : -1);
        for (int column = 0; column <= kSteps; ++column) {
            const int dx = (column + 1) / 2 * (column % 2 == 0 ? 1 : -1);
            // Offsets of -10 to 10 map to 0 to 1 of the screen: at a width of 1000, dx = -3 gives
            // (0.5 - 0.15) * 1000 = 350.
            const glm::vec2 pixel((0.5f + static_cast<float>(dx) / kSteps) * screen.x,
                                  (0.5f + static_cast<float>(dy) / kSteps) * screen.y);
            if (!ui.Raycast(pixel).graphic) return pixel;
        }
    }
    return std::nullopt;
}

bool ScreenQuery::TapPlayArea(engine::UiSystem& ui, int pointerId) {
    const std::optional<glm::vec2> point = FindPlayAreaPoint(ui);
    if (!point) return false;
    engine::UiQuery::Tap(ui, *point, pointerId);
    return true;
}

}  // namespace game
