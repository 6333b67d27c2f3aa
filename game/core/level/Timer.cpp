/*
 * Runs a countdown as a coroutine that drains the fill image frame by frame, fades its colour near
 * the end and hides the content at zero.
 */
#include "game/core/level/Timer.h"

#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace game {

void Timer::SetParts(engine::Entity& content, engine::Image& fill) {
    _content = content;
    _fill = fill;
    _baseColour = fill.Colour;
}

void Timer::OnCreated() { Hide(); }

void Timer::Show() {
    if (engine::Entity* content = _content.Get()) content->SetActive(true);
}

void Timer::Hide() {
    if (engine::Entity* content = _content.Get()) content->SetActive(false);
}

engine::Sequence Timer::SetTimeAndStart(float time) {
    // The negated test also turns NaN into 0; the loop is then skipped, which avoids dividing by
    // zero.
    if (!(time > 0.0f)) time = 0.0f;
    // A timer used again starts from its own colour.
    _colourTween.Kill();
    if (engine::Image* fill = _fill.Get()) fill->Colour = _baseColour;
    Show();
    float left = time;
    bool turningRed = false;
    // The exact comparison works because the clamp below ends on exactly 0.
    while (left != 0.0f) {
        engine::Image* fill = _fill.Get();
        if (fill) fill->FillAmount = std::clamp(left / time, 0.0f, 1.0f);
        left = std::clamp(left - GetTime().DeltaTime(), 0.0f, time);
        // For a time of 3, the fade starts once 1 or less is left and lasts for that remainder.
        if (!turningRed && left <= time / 3.0f) {
            turningRed = true;
            if (fill) _colourTween = engine::UiTweens::DoColour(*fill, kWarningColour, left);
        }
        co_await engine::NextFrame();
    }
    Hide();
}

}  // namespace game
