/*
 * Shows by activating the entity and playing its fade, and hides by fading out and deactivating
 * the entity after a wait, so IsShown stays true until that wait ends.
 */
#include "game/ui/screens/TutorialCanvas.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UiFactory.h"

namespace game {

void TutorialCanvas::SetFade(UIFade& fade) { _fade = fade; }

void TutorialCanvas::SetHint(engine::Text& hint, std::string defaultTerm) {
    _hint = hint;
    _defaultTerm = std::move(defaultTerm);
}

std::string TutorialCanvas::HintText() const { return _hint ? _hint->Value : std::string(); }

void TutorialCanvas::Show(std::string_view hintTerm) {
    // Stops a pending HideSequence, which would otherwise deactivate the hint just shown.
    StopAllSequences();
    if (engine::Text* hint = _hint.Get()) {
        hint->Value = UiFactory::Translate(GetWorld(), hintTerm.empty() ? std::string_view(_defaultTerm) : hintTerm);
    }
    GetEntity().SetActive(true);
    if (_fade) _fade->Play();
}

void TutorialCanvas::Hide() {
    if (!GetEntity().ActiveSelf()) return;
    if (_fade) _fade->Hide();
    StartSequence(HideSequence());
}

bool TutorialCanvas::IsShown() const { return GetEntity().ActiveSelf(); }

// Half of Duration is waited: 0.4 s gives 0.2 s. Without a fade the wait is zero.
engine::Sequence TutorialCanvas::HideSequence() {
    // The fade runs on real time; so does the wait for its end.
    co_await engine::WaitRealtime(_fade ? _fade->Duration() * 0.5f : 0.0f);
    GetEntity().SetActive(false);
}

}  // namespace game
