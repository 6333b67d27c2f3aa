/*
 * Animates a shop tab between its selected and deselected looks and passes taps on. OnClick
 * changes nothing on the tab itself: it reports to the controller, and the look follows when
 * Select or Deselect is called. Both of these set the flag at once and leave the colours and
 * height to TweenTo, which replaces whatever tweens are still running.
 */
#include "game/progression/shop/TabButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/shop/TabButtonsController.h"

namespace game {

namespace {

constexpr glm::vec4 kSelectedColour{1.0f};
constexpr glm::vec4 kDeselectedTint{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kDeselectedShadow{0.06f, 0.36f, 0.72f, 1.0f};

// The callbacks hold a checked reference, not the raw pointer, since the image may be gone while
// the tween still runs. SetTarget ties the tween to the image, which is how KillAll finds it
// later.
void TweenColour(engine::Image* image, const glm::vec4& end) {
    if (!image) return;
    engine::Ref<engine::Image> ref(image);
    engine::Tweens::To<glm::vec4>([ref] { return ref ? ref->Colour : glm::vec4(1.0f); },
                                  [ref](const glm::vec4& colour) {
                                      if (ref) ref->Colour = colour;
                                  },
                                  end, TabButton::kTweenSeconds)
        .SetTarget(*image);
}

}  // namespace

void TabButton::SetParts(engine::RectTransform& rectTransform, engine::Image& shadow, engine::Image& tint,
                         engine::Image& icon) {
    _rectTransform = rectTransform;
    _shadow = shadow;
    _tint = tint;
    _icon = icon;
}

void TabButton::SetTabButtonsController(TabButtonsController& controller) { _tabButtonsController = controller; }

void TabButton::OnClick() {
    if (TabButtonsController* controller = _tabButtonsController.Get()) controller->TabButtonClick(*this);
}

void TabButton::Select() {
    _isSelected = true;
    TweenTo(kSelectedColour, kSelectedColour, kSelectedY, 1.0f);
}

void TabButton::Deselect() {
    _isSelected = false;
    TweenTo(kDeselectedTint, kDeselectedShadow, 0.0f, 0.5f);
}

void TabButton::TweenTo(const glm::vec4& tint, const glm::vec4& shadow, float y, float iconAlpha) {
    // Old tweens must end first, or a quick change of tabs would leave two of them writing the
    // same colour towards different ends.
    for (engine::Image* image : {_tint.Get(), _shadow.Get(), _icon.Get()}) {
        if (image) engine::Tweens::KillAll(*image);
    }
    TweenColour(_tint.Get(), tint);
    TweenColour(_shadow.Get(), shadow);
    // The icon keeps its own red, green and blue; only its alpha moves, to 1 when selected and 0.5
    // when deselected.
    if (engine::Image* icon = _icon.Get()) TweenColour(icon, glm::vec4(glm::vec3(icon->Colour), iconAlpha));
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        engine::Tweens::KillAll(*rect);
        engine::Ref<engine::RectTransform> ref(rect);
        // The start is read from the current height, so a tab caught halfway at 12.5 continues
        // from there without a jump.
        engine::Tweens::To<float>([ref] { return ref ? ref->AnchoredPosition.y : 0.0f; },
                                  [ref](const float& value) {
                                      if (ref) ref->AnchoredPosition.y = value;
                                  },
                                  y, kTweenSeconds)
            .SetTarget(*rect);
    }
}

}  // namespace game
