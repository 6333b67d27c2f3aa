#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of user-interface values. Each targets the component it changes, so it stops with it, and
// runs on the tween system of the component's world.
class UiTweens {
public:
    static Tween DoFade(CanvasGroup& group, float endAlpha, float durationSeconds);
    static Tween DoFade(Graphic& graphic, float endAlpha, float durationSeconds);
    static Tween DoColour(Graphic& graphic, const glm::vec4& end, float durationSeconds);
    static Tween DoAnchorPos(RectTransform& rect, const glm::vec2& end, float durationSeconds);
    static Tween DoSizeDelta(RectTransform& rect, const glm::vec2& end, float durationSeconds);
    static Tween DoFillAmount(Image& image, float end, float durationSeconds);
};

}  // namespace engine
