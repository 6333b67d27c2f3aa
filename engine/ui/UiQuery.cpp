/*
 * Finds buttons and texts by entity name, tells which buttons can be pressed, and plays presses
 * through the UI system. Press builds on the rest: it lays out, asks ButtonCentre for a pixel and
 * taps there, so the press passes through the same raycast as real input and fails if something
 * covers the button.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T>
T* FindByEntityName(const World& world, std::string_view entityName, bool includeInactive) {
    for (T* component : world.FindAllOfType<T>(includeInactive)) {
        if (component->GetEntity().Name() == entityName) return component;
    }
    return nullptr;
}

// Raycast looks at neither alpha nor the screen's edges, so both are tested here. An element that
// only touches an edge from outside does not count as on screen.
bool IsDrawnOnScreen(const Graphic& graphic, const glm::vec2& screen) {
    if (!graphic.HasLayout() || graphic.EffectiveAlpha() <= 0.0f) return false;
    const glm::vec2 size = graphic.Box().WindowSize();
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    const UiRect bounds = graphic.WindowRect();
    return bounds.max.x > 0.0f && bounds.max.y > 0.0f && bounds.min.x < screen.x && bounds.min.y < screen.y;
}

}  // namespace

Button* UiQuery::FindButton(const World& world, std::string_view entityName, bool includeInactive) {
    return FindByEntityName<Button>(world, entityName, includeInactive);
}

Text* UiQuery::FindText(const World& world, std::string_view entityName, bool includeInactive) {
    return FindByEntityName<Text>(world, entityName, includeInactive);
}

std::vector<Button*> UiQuery::VisibleInteractableButtons(const UiSystem& ui) {
    std::vector<Button*> found;
    for (const UiSystem::Element& element : ui.Elements()) {
        const Graphic* graphic = element.graphic.Get();
        // The list dates from the last layout, and a graphic may be gone since then.
        if (!graphic) continue;
        const UiSystem::Hit hit = ui.Raycast(graphic->Box().WindowCenter());
        Button* button = hit.button;
        // The hit must be this very graphic; otherwise something else lies on top at its centre.
        if (!button || hit.graphic != graphic || !button->IsClickable()) continue;
        if (!IsDrawnOnScreen(*graphic, ui.ScreenSize())) continue;
        // A button can be reached through several graphics, such as its background and its label,
        // but is listed once, at the place of the first that passes.
        if (std::find(found.begin(), found.end(), button) == found.end()) found.push_back(button);
    }
    return found;
}

std::optional<glm::vec2> UiQuery::ButtonCentre(const Button& button) {
    // The target graphic goes first because it may sit on another entity than the button, with a
    // different rect.
    if (const Graphic* graphic = button.TargetGraphic(); graphic && graphic->HasLayout()) {
        return graphic->Box().WindowCenter();
    }
    if (const RectTransform* rect = button.GetComponent<RectTransform>(); rect && rect->HasLayout()) {
        return rect->Box().WindowCenter();
    }
    return std::nullopt;
}

bool UiQuery::Tap(UiSystem& ui, const glm::vec2& pixel, int pointerId) {
    const bool taken = ui.HandlePointer({UiPointerEvent::Phase::Down, pointerId, pixel});
    // The release is sent even when the press was not taken, so the pointer does not stay recorded
    // as down.
    ui.HandlePointer({UiPointerEvent::Phase::Up, pointerId, pixel});
    return taken;
}

bool UiQuery::Press(UiSystem& ui, Button& button, int pointerId) {
    // ButtonCentre reads stored boxes, so a button made or moved since the last layout needs a new
    // one first.
    ui.Layout();
    const std::optional<glm::vec2> centre = ButtonCentre(button);
    if (!centre) return false;
    bool clicked = false;
    // The listener writes to a local variable, so it must be removed before this method returns.
    const UiEvent::Token token = button.OnClick.AddListener([&clicked] { clicked = true; });
    Tap(ui, *centre, pointerId);
    button.OnClick.RemoveListener(token);
    return clicked;
}

}  // namespace engine
