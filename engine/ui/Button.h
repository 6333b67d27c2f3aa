#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

#include <glm/glm.hpp>

namespace engine {

class Graphic;

// A pressable element. A press that starts on the button and is released over it clicks it. While
// held down with the pointer over it, its target graphic (by default the Image on its entity) is
// drawn darker; while not interactable, greyed out.
class Button : public Component {
public:
    bool Interactable = true;
    glm::vec4 NormalTint{1.0f};
    glm::vec4 PressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    UiEvent OnClick;
    UiEvent OnPress;    // a pointer went down on it
    UiEvent OnRelease;  // that pointer came up, over the button or not
    UiEvent OnEnter;    // the held pointer came back over it
    UiEvent OnLeave;    // the held pointer moved off it

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // Its own flag and every enabled canvas group above it allow interaction.
    bool IsInteractable() const;
    // Could a press reach it now: interactable, active, under enabled canvases whose root takes
    // presses, and under no canvas group that lets presses through. Whether something covers it is
    // for the UI system's raycast to say.
    bool IsClickable() const;
    // Clicks it as a finished press would, when it is clickable; returns whether it was.
    bool Click();

    bool IsHeld() const { return _held; }
    // Held with the pointer over it.
    bool IsPressed() const { return _held && _over; }
    glm::vec4 CurrentTint() const;

    // Called by the UI system as a pointer works the button.
    void PointerDown();
    void PointerMoved(bool over);
    void PointerUp(bool over);

private:
    Ref<Graphic> _target;
    bool _targetSet = false;
    bool _held = false;
    bool _over = false;
};

}  // namespace engine
