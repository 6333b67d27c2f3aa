#include "game/ui/screens/TutorialCanvas.h"

#include "engine/core/Entity.h"
#include "game/ui/framework/UIFade.h"

namespace game {

void TutorialCanvas::SetFade(UIFade& fade) { _fade = fade; }

void TutorialCanvas::Show() {
    StopAllSequences();
    GetEntity().SetActive(true);
    if (_fade) _fade->Play();
}

void TutorialCanvas::Hide() {
    if (!GetEntity().ActiveSelf()) return;
    if (_fade) _fade->Hide();
    StartSequence(HideSequence());
}

bool TutorialCanvas::IsShown() const { return GetEntity().ActiveSelf(); }

engine::Sequence TutorialCanvas::HideSequence() {
    // The fade runs on real time; so does the wait for its end.
    co_await engine::WaitRealtime(_fade ? _fade->Duration() * 0.5f : 0.0f);
    GetEntity().SetActive(false);
}

}  // namespace game
