/*
 * Closes two curtains over the screen and opens them again by tweening their anchored y, the scale
 * of their common parent and the alpha of a background. Show starts the closing tweens. PlayHide
 * runs HideSequence, which starts the opening ones, waits for them, frees touches and switches the
 * entity off; Reset jumps to that open state without a tween. All three work on the same targets,
 * so each kills the running tweens before it sets new goals or values.
 */
#include "game/ui/loading/LevelTransitionScreen.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/loading/LoadingCanvas.h"

#include <algorithm>

namespace game {

namespace {

std::vector<engine::Ref<engine::Entity>> Refs(const std::vector<engine::Entity*>& entities) {
    return {entities.begin(), entities.end()};
}

constexpr float kReferenceHeight = 1920.0f;

}  // namespace

void LevelTransitionScreen::SetParts(const Parts& parts) {
    _upperCurtainNew = parts.UpperCurtain;
    _downCurtainNew = parts.DownCurtain;
    _curtainsParent = parts.CurtainsParent;
    _backgroundFade = parts.BackgroundFade;
    _transitionScreen = parts.TransitionScreen;
    _down = Refs(parts.Down);
    _middle = Refs(parts.Middle);
    _upper = Refs(parts.Upper);
}

void LevelTransitionScreen::OnCreated() { Reset(); }

void LevelTransitionScreen::SetCurtainColours(const glm::vec4& upper, const glm::vec4& lower) {
    for (auto [curtain, colour] : {std::pair{_upperCurtainNew.Get(), upper}, std::pair{_downCurtainNew.Get(), lower}}) {
        if (!curtain) continue;
        // Alpha is forced to 1, so a colour given with alpha 0.5 still makes a curtain that hides
        // the level.
        if (auto* image = curtain->GetEntity().GetComponent<engine::Image>()) image->Colour = glm::vec4(glm::vec3(colour), 1.0f);
    }
}

float LevelTransitionScreen::ScreenHeight() const {
    // The height in canvas units by the last layout; before any layout, the reference screen's.
    if (_transitionScreen && _transitionScreen->HasLayout()) return _transitionScreen->Size().y;
    return kReferenceHeight;
}

void LevelTransitionScreen::ShowDecorations(int index) {
    _decorationIndex = index;
    for (auto* sets : {&_down, &_middle, &_upper}) {
        for (size_t i = 0; i < sets->size(); ++i) {
            // A list shorter than the others may have no entry at this index; then all of its
            // decorations are hidden.
            if (engine::Entity* decoration = (*sets)[i].Get()) decoration->SetActive(static_cast<int>(i) == index);
        }
    }
}

void LevelTransitionScreen::KillTweens() {
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             _upperCurtainNew.Get(), _downCurtainNew.Get(), _curtainsParent.Get(), _backgroundFade.Get()}) {
        if (part) engine::Tweens::KillAll(*part);
    }
    // The zoom is started on the parent's Transform, which is not among the four components above,
    // so the parent's entity is passed as well.
    if (engine::RectTransform* parent = _curtainsParent.Get()) engine::Tweens::KillAll(parent->GetEntity());
}

void LevelTransitionScreen::Show() {
    // The longest list gives the number of sets. With no sets at all the pick is skipped and
    // _decorationIndex keeps its value.
    const size_t sets = std::max({_down.size(), _middle.size(), _upper.size()});
    if (sets > 0) ShowDecorations(GetWorld().GetRandom().Range(0, static_cast<int>(sets)));
    KillTweens();
    if (_backgroundFade) engine::UiTweens::DoFade(*_backgroundFade, 1.0f, ShowDuration).SetUpdate(true);
    if (_downCurtainNew) {
        // Only y gets a new goal; x is passed back as it stands. Nothing resets the position
        // first, so a closing that interrupts an opening goes on from where the curtain is.
        engine::UiTweens::DoAnchorPos(*_downCurtainNew, {_downCurtainNew->AnchoredPosition.x, DownCurtainPosY},
                                      ShowDuration)
            .SetUpdate(true);
    }
    if (_upperCurtainNew) {
        engine::UiTweens::DoAnchorPos(*_upperCurtainNew, {_upperCurtainNew->AnchoredPosition.x, UpperCurtainPosY},
                                      ShowDuration)
            .SetUpdate(true);
    }
    if (engine::RectTransform* parent = _curtainsParent.Get()) {
        engine::UiTweens::DoAnchorPos(*parent, {parent->AnchoredPosition.x, 0.0f}, ShowDuration).SetUpdate(true);
        engine::Tweens::DoScale(parent->GetTransform(), 1.0f, ShowDuration).SetUpdate(true);
    }
}

void LevelTransitionScreen::PlayHide() {
    if (GetEntity().IsActiveInHierarchy()) StartSequence(HideSequence());
}

engine::Sequence LevelTransitionScreen::HideSequence() {
    KillTweens();
    // On a screen 1920 units tall half is 960: the lower curtain's upper edge goes to -960, the
    // bottom of the screen, and the upper curtain's lower edge to 960, the top.
    const float half = ScreenHeight() * 0.5f;
    if (_downCurtainNew) {
        engine::UiTweens::DoAnchorPos(*_downCurtainNew, {_downCurtainNew->AnchoredPosition.x, -half}, HideDuration)
            .SetUpdate(true);
    }
    if (_upperCurtainNew) {
        engine::UiTweens::DoAnchorPos(*_upperCurtainNew, {_upperCurtainNew->AnchoredPosition.x, half}, HideDuration)
            .SetUpdate(true);
    }
    if (engine::RectTransform* parent = _curtainsParent.Get()) {
        engine::Tweens::DoScale(parent->GetTransform(), kOpenScale, HideDuration).SetUpdate(true);
    }
    if (_backgroundFade) engine::UiTweens::DoFade(*_backgroundFade, 0.0f, HideDuration).SetUpdate(true);
    // Touches stay blocked for the whole opening, longer than the third of it that
    // LoadingCanvas::HideDuration reports: with 1.0 second, the loader's wait ends after about
    // 0.33.
    co_await engine::Wait(HideDuration);
    if (_loadingCanvas) _loadingCanvas->SetRaycastBlocker(false);
    GetEntity().SetActive(false);
}

void LevelTransitionScreen::Reset() {
    // Comes first because a tween left running would overwrite the values set below.
    KillTweens();
    const float half = ScreenHeight() * 0.5f;
    if (_downCurtainNew) _downCurtainNew->AnchoredPosition.y = -half;
    if (_upperCurtainNew) _upperCurtainNew->AnchoredPosition.y = half;
    if (engine::RectTransform* parent = _curtainsParent.Get()) parent->GetTransform().SetLocalScale(glm::vec3(kOpenScale));
    if (_backgroundFade) _backgroundFade->Colour.a = 0.0f;
    if (_loadingCanvas) _loadingCanvas->SetRaycastBlocker(false);
    GetEntity().SetActive(false);
}

void LevelTransitionScreen::SetAsyncOperationHandle(const engine::AsyncOperation& operation) {
    _asyncOperationHandle = operation;
    _isLevelLoading = true;
}

void LevelTransitionScreen::AsyncOperationHandleFinish() {
    // This also stops a HideSequence that is still waiting, and then its last steps, freeing
    // touches and switching the entity off, would not run. The end of the load therefore has to be
    // reported before PlayHide.
    StopAllSequences();
    _isLevelLoading = false;
}

}  // namespace game
