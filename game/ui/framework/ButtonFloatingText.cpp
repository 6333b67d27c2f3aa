/*
 * Plays a short rise and fade on a label, reusing the same text for each show. Creation records
 * the height and colour that every show starts from, then makes the label invisible.
 */
#include "game/ui/framework/ButtonFloatingText.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void ButtonFloatingText::OnCreated() {
    _text = GetComponent<engine::Text>();
    _rect = GetComponent<engine::RectTransform>();
    if (!_text || !_rect) {
        engine::Log::Error("ButtonFloatingText on {} needs a text and a rect transform", GetEntity().Name());
        return;
    }
    // Before the first layout there is no computed size, so the authored SizeDelta stands in.
    _rectHeightOnStart = _rect->HasLayout() ? _rect->Size().y : _rect->SizeDelta.y;
    _textColorOnStart = _text->Colour;
    // Same red, green and blue with zero alpha, so the fades change only the opacity.
    _transparentTextColor = glm::vec4(glm::vec3(_textColorOnStart), 0.0f);
    _text->Colour = _transparentTextColor;
}

void ButtonFloatingText::Show() {
    if (IsShowing() || !_text || !_rect) return;
    // The last show left the text at its raised place, so each one starts again a full height
    // below zero.
    _rect->AnchoredPosition.y = -_rectHeightOnStart;
    _text->Colour = _transparentTextColor;
    const glm::vec2 raised(_rect->AnchoredPosition.x, SlideOutYPosition);
    engine::TweenSystem* tweens = engine::Tweens::SystemFor(*this);
    if (!tweens) return;
    _showAnimation = tweens->NewSequence();
    // With the default times, rise and fade-in share the first 0.25 s, a 0.25 s hold follows, and
    // the fade-out ends at 1.0 s.
    _showAnimation.Append(engine::UiTweens::DoColour(*_text, _textColorOnStart, SlideOutDuration))
        .Join(engine::UiTweens::DoAnchorPos(*_rect, raised, SlideOutDuration))
        .AppendInterval(FadeOutDelay)
        .Append(engine::UiTweens::DoColour(*_text, _transparentTextColor, FadeOutDuration));
}

}  // namespace game
