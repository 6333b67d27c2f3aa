/*
 * Sends each call of a load to one of two screens and switches touch blocking for the whole
 * overlay. _isFirstOpening makes the choice: the logo screen until the first Hide, the curtains
 * from then on. A load goes through Show, SetAsyncOperationHandle, AsyncOperationHandleFinish and
 * Hide in that order. Show blocks touches itself, while the release comes from the screens, which
 * call SetRaycastBlocker(false) when they have closed.
 */
#include "game/ui/loading/LoadingCanvas.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycaster.h"
#include "game/ui/loading/GameLoadingScreen.h"
#include "game/ui/loading/LevelTransitionScreen.h"

namespace game {

void LoadingCanvas::SetScreens(GameLoadingScreen& gameLoadingScreen, LevelTransitionScreen& levelTransitionScreen) {
    _gameLoadingScreen = gameLoadingScreen;
    _levelTransitionScreen = levelTransitionScreen;
}

void LoadingCanvas::OnCreated() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _graphicRaycaster = GetComponent<engine::UiRaycaster>();
    if (!_gameLoadingScreen || !_levelTransitionScreen) {
        engine::Log::Error("the loading overlay {} has no loading screens; loads go on without it", GetEntity().Name());
    }
    // The screens need this link to free touches at the end of their closing, so SetScreens has to
    // come before OnCreated.
    if (_gameLoadingScreen) _gameLoadingScreen->SetLoadingCanvas(*this);
    if (_levelTransitionScreen) _levelTransitionScreen->SetLoadingCanvas(*this);
}

void LoadingCanvas::OnEnabled() {
    // Blocks on the first enabling only; later ones leave the touch state as it is.
    if (_wasEnabled) return;
    _wasEnabled = true;
    SetRaycastBlocker(true);
}

void LoadingCanvas::Show() {
    SetRaycastBlocker(true);
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->Open();
        return;
    }
    if (LevelTransitionScreen* transition = _levelTransitionScreen.Get()) {
        transition->GetEntity().SetActive(true);
        // A HideSequence still waiting from the last load would otherwise switch the screen off
        // while the curtains close.
        transition->StopAllSequences();
        transition->Show();
    }
}

void LoadingCanvas::Hide() {
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->Close();
        // The flag is never raised again, so every later call goes to the curtains.
        // AsyncOperationHandleFinish must come before this, or it would reach the curtains instead
        // of the logo screen that got the handle.
        _isFirstOpening = false;
        return;
    }
    if (_levelTransitionScreen) _levelTransitionScreen->PlayHide();
}

float LoadingCanvas::ShowDuration() const {
    if (_isFirstOpening) return _gameLoadingScreen ? _gameLoadingScreen->FadeDuration() : 0.0f;
    return _levelTransitionScreen ? _levelTransitionScreen->ShowDuration : 0.0f;
}

float LoadingCanvas::HideDuration() const {
    // Hide clears the flag, so the logo screen's value is returned only when this is asked before
    // Hide.
    if (_isFirstOpening) return _gameLoadingScreen ? _gameLoadingScreen->FadeDuration() * 0.5f : 0.0f;
    return _levelTransitionScreen ? _levelTransitionScreen->HideDuration / 3.0f : 0.0f;
}

void LoadingCanvas::SetAsyncOperationHandle(const engine::AsyncOperation& operation) {
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->SetAsyncOperationHandle(operation);
    } else if (_levelTransitionScreen) {
        _levelTransitionScreen->SetAsyncOperationHandle(operation);
    }
}

void LoadingCanvas::AsyncOperationHandleFinish() {
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->AsyncOperationHandleFinish();
    } else if (_levelTransitionScreen) {
        _levelTransitionScreen->AsyncOperationHandleFinish();
    }
}

void LoadingCanvas::SetRaycastBlocker(bool value) {
    // True while the overlay takes touches; IsBlocking returns it.
    _transitionHidden = value;
    if (_canvasGroup) _canvasGroup->BlocksRaycasts = value;
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(value);
}

}  // namespace game
