/*
 * Fades the logo screen in, shows how far a load has come and closes the screen again.
 * SetAsyncOperationHandle stores the operation and raises _isLevelLoading; from then on OnFrame
 * copies its progress into the bar's fill, and TextSequence animates the label until
 * AsyncOperationHandleFinish ends both. Close starts the fade out and a sequence that frees
 * touches and switches the entity off. The parts are references that may be empty, so they are
 * checked before use.
 */
#include "game/ui/loading/GameLoadingScreen.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace game {

void GameLoadingScreen::SetParts(const Parts& parts) {
    _uiFade = parts.Fade;
    _logoGlobal = parts.LogoGlobal;
    _logoCN = parts.LogoCN;
    _progressBar = parts.ProgressBar;
    _progressBarFilling = parts.ProgressBarFilling;
    _loadingText = parts.LoadingText;
}

void GameLoadingScreen::OnCreated() {
    if (_logoGlobal) _logoGlobal->SetActive(true);
    if (_logoCN) _logoCN->SetActive(false);
    ResetProgressBar();
}

void GameLoadingScreen::OnFrame() {
    if (_isLevelLoading && _progressBarFilling && _asyncOperationHandle.IsValid()) {
        _progressBarFilling->FillAmount = _asyncOperationHandle.PercentComplete();
    }
}

float GameLoadingScreen::FadeDuration() const { return _uiFade ? _uiFade->Duration() : 0.0f; }

void GameLoadingScreen::Open() {
    GetEntity().SetActive(true);
    if (_uiFade) _uiFade->Play();
}

void GameLoadingScreen::Close() {
    if (_uiFade) _uiFade->Hide();
    if (GetEntity().IsActiveInHierarchy()) StartSequence(CloseSequence());
}

engine::Sequence GameLoadingScreen::CloseSequence() {
    // The same half fade that LoadingCanvas::HideDuration reports for the first opening, so the
    // two have to change together.
    co_await engine::Wait(FadeDuration() * 0.5f);
    if (_loadingCanvas) _loadingCanvas->SetRaycastBlocker(false);
    GetEntity().SetActive(false);
}

void GameLoadingScreen::Reset() {
    if (_uiFade) _uiFade->ResetFrom();
    ResetProgressBar();
}

void GameLoadingScreen::SetAsyncOperationHandle(const engine::AsyncOperation& operation) {
    _asyncOperationHandle = operation;
    _isLevelLoading = true;
    // Ends the label loop of an earlier load; two loops running at once would both add dots to the
    // same text.
    _textSequence.Stop();
    if (GetEntity().IsActiveInHierarchy()) _textSequence = StartSequence(TextSequence());
}

void GameLoadingScreen::AsyncOperationHandleFinish() {
    _isLevelLoading = false;
    ResetProgressBar();
    _textSequence.Stop();
}

// Empties and hides the bar and hides its label; TextSequence is what shows them again.
void GameLoadingScreen::ResetProgressBar() {
    if (_progressBarFilling) _progressBarFilling->FillAmount = 0.0f;
    if (_progressBar) _progressBar->SetActive(false);
    if (_loadingText) _loadingText->GetEntity().SetActive(false);
}

engine::Sequence GameLoadingScreen::TextSequence() {
    if (_progressBar) _progressBar->SetActive(true);
    if (_loadingText) _loadingText->GetEntity().SetActive(true);
    // "LOADING", then a dot every DotSeconds; the three dots stay as long as each dot did.
    while (_isLevelLoading) {
        // Setting the whole text drops the dots of the previous round. With DotSeconds at 0.3 a
        // round is four waits, 1.2 seconds.
        if (_loadingText) _loadingText->Value = UiFactory::Translate(GetWorld(), kLoadingTerm);
        co_await engine::Wait(DotSeconds);
        for (const std::string& dot : _loadingTextDots) {
            if (_loadingText) _loadingText->Value += dot;
            co_await engine::Wait(DotSeconds);
        }
    }
}

}  // namespace game
