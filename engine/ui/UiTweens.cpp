/*
 * Builds tweens that move one field of a user-interface component to an end value. Each public
 * function wraps a plain pointer to the component in a getter and a setter, and On hands the pair
 * to the tween system found for that component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Callers must name T, as it cannot be deduced from lambdas passed for std::function parameters.
template <typename T>
Tween On(Component& component, std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
         float durationSeconds) {
    TweenSystem* system = Tweens::SystemFor(component);
    // With no tween system the setter never runs, so the field keeps its present value rather than
    // jumping to the end.
    if (!system) {
        Log::Error("A user-interface tween was asked for with no tween system in the world; it does nothing");
        return {};
    }
    // The lambdas do not keep the component alive; the target is what ties the tween to its
    // lifetime.
    return system->To<T>(std::move(getter), std::move(setter), end, durationSeconds).SetTarget(component);
}

}  // namespace

Tween UiTweens::DoFade(CanvasGroup& group, float endAlpha, float durationSeconds) {
    CanvasGroup* g = &group;
    return On<float>(group, [g] { return g->Alpha; }, [g](float a) { g->Alpha = a; }, endAlpha, durationSeconds);
}

Tween UiTweens::DoFade(Graphic& graphic, float endAlpha, float durationSeconds) {
    Graphic* g = &graphic;
    // Touches alpha alone, leaving red, green and blue to other code. DoColour writes alpha too,
    // so both running on one graphic would overwrite each other.
    return On<float>(graphic, [g] { return g->Colour.a; }, [g](float a) { g->Colour.a = a; }, endAlpha,
                     durationSeconds);
}

Tween UiTweens::DoColour(Graphic& graphic, const glm::vec4& end, float durationSeconds) {
    Graphic* g = &graphic;
    return On<glm::vec4>(graphic, [g] { return g->Colour; }, [g](const glm::vec4& c) { g->Colour = c; }, end,
                         durationSeconds);
}

Tween UiTweens::DoAnchorPos(RectTransform& rect, const glm::vec2& end, float durationSeconds) {
    RectTransform* r = &rect;
    return On<glm::vec2>(rect, [r] { return r->AnchoredPosition; },
                         [r](const glm::vec2& p) { r->AnchoredPosition = p; }, end, durationSeconds);
}

Tween UiTweens::DoSizeDelta(RectTransform& rect, const glm::vec2& end, float durationSeconds) {
    RectTransform* r = &rect;
    return On<glm::vec2>(rect, [r] { return r->SizeDelta; }, [r](const glm::vec2& s) { r->SizeDelta = s; }, end,
                         durationSeconds);
}

Tween UiTweens::DoFillAmount(Image& image, float end, float durationSeconds) {
    Image* i = &image;
    return On<float>(image, [i] { return i->FillAmount; }, [i](float f) { i->FillAmount = f; }, end, durationSeconds);
}

}  // namespace engine
