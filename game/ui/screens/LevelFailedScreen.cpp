#include "game/ui/screens/LevelFailedScreen.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/WidgetCalls.h"
#include "game/ui/screens/ConstantScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr const char* kInterstitialPlacement = "LevelFailed";

}  // namespace

void LevelFailedScreen::SetParts(const Parts& parts) {
    _backgroundUIFade = parts.BackgroundUIFade;
    _headerUIScale = parts.HeaderUIScale;
    _timerUIScale = parts.TimerUIScale;
    _timerText = parts.TimerText;
    _timerFill = parts.TimerFill;
    _reviveButtonUIScale = parts.ReviveButtonUIScale;
    _reviveButton = parts.ReviveButton;
    _rejectButtonUIScale = parts.RejectButtonUIScale;
    _rejectButton = parts.RejectButton;
}

void LevelFailedScreen::Construct(ContentLoader& contentLoader, GameStateManager& gameStateManager,
                                  UIFacade& uiFacade) {
    _contentLoader = &contentLoader;
    _gameStateManager = &gameStateManager;
    _uiFacade = &uiFacade;
}

void LevelFailedScreen::Open() {
    if (ConstantScreen* bar = _uiFacade->GetConstantScreen()) bar->Close();
    BaseMenuScreen::Open();
    _isOffering = true;
    StartSequence(OpenSequence());
}

engine::Sequence LevelFailedScreen::OpenSequence() {
    if (UIFade* fade = _backgroundUIFade.Get()) fade->Play();
    PlayScale(_headerUIScale.Get());
    PlayScale(_timerUIScale.Get());
    _timer = StartSequence(StartTimer(Time));
    PlayScale(_reviveButtonUIScale.Get());
    SetInteractable(_reviveButton.Get(), true);
    co_await engine::Wait(DelayBeforeShow);
    PlayScale(_rejectButtonUIScale.Get());
    SetInteractable(_rejectButton.Get(), true);
}

engine::Sequence LevelFailedScreen::StartTimer(float time) {
    _timeLeft = time;
    while (_timeLeft != 0.0f) {
        if (engine::Image* fill = _timerFill.Get()) fill->FillAmount = std::clamp(_timeLeft / time, 0.0f, 1.0f);
        // The count stands still while the revive video plays over the game, as the game itself
        // would on a phone; otherwise a video longer than the count could never revive.
        const float elapsed = RewardedOffer::IsVideoShowing() ? 0.0f : GetTime().DeltaTime();
        _timeLeft = std::clamp(_timeLeft - elapsed, 0.0f, time);
        if (engine::Text* text = _timerText.Get()) text->Value = fmt::format("{}", std::nearbyint(_timeLeft));
        co_await engine::NextFrame();
    }
    RejectRevive();
}

void LevelFailedScreen::Close() {
    // The countdown must not reject after a revive, nor a second time while the screen fades out.
    _timer.Stop();
    _isOffering = false;
    SetInteractable(_reviveButton.Get(), false);
    SetInteractable(_rejectButton.Get(), false);
    BaseMenuScreen::Close();
    HideScale(_headerUIScale.Get());
    HideScale(_timerUIScale.Get());
    HideScale(_reviveButtonUIScale.Get());
    HideScale(_rejectButtonUIScale.Get());
    if (UIFade* fade = _backgroundUIFade.Get()) fade->Hide();
}

void LevelFailedScreen::ReviveRewardCall() {
    engine::Ref<LevelFailedScreen> self(this);
    RewardedOffer::Call(RewardedPlacements::Revive, [self] {
        if (self) self->Revive();
    });
}

void LevelFailedScreen::Revive() {
    // A video that ends after the level was given up revives nothing: the level is reloading.
    if (!_isOffering) return;
    RewardedOffer::Report(RewardedPlacements::Revive);
    Close();
    if (ConstantScreen* bar = _uiFacade->GetConstantScreen()) bar->Open();
    _gameStateManager->SetGameState(GameState::Gameplay);
}

void LevelFailedScreen::RejectRevive() {
    if (!_isOffering) return;
    Close();
    InterstitialShower::CheckPossibleToShowInterstitial(kInterstitialPlacement);
    // The level counter has not moved: the same level loads again.
    _contentLoader->LoadNextLevel();
}

}  // namespace game

