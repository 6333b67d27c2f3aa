/*
 * Runs the coin payout as a chain of timed sequences and button calls. ShowUI opens the panel and
 * enables the buttons one after the other; a press leads, directly or through a rewarded video, to
 * NextLevelCall, then HideUI, whose sequence raises the saved level and loads the next one. The
 * level's coins are not counted separately: they are the soft balance minus a snapshot taken at
 * the first start. The _isLeaving flag keeps the screen from being left twice.
 */
#include "game/progression/completion/LevelCompleteRewards.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/BarPointer.h"
#include "game/progression/completion/SkinProgression.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/services/crosspromo/CrossPromoController.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/WidgetCalls.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr const char* kClaimTerm = "CLAIM";

// Lets the sequences skip a scale that was not supplied or is gone, without a null check at each
// step.
template <typename Operation>
void With(UIScale* scale, Operation operation) {
    if (scale) operation(*scale);
}

}  // namespace

void LevelCompleteRewards::SetParts(const Parts& parts) {
    _buttonPlaneUIScale = parts.ButtonPlaneUIScale;
    _baseUI = parts.BaseUI;
    _multiplyRewardButton = parts.MultiplyRewardButton;
    _multiplyRewardButtonUIScale = parts.MultiplyRewardButtonUIScale;
    _nextLevelButton = parts.NextLevelButton;
    _nextLevelButtonUIScale = parts.NextLevelButtonUIScale;
    _adIcon = parts.AdIcon;
    _coinIconOnRewardButton = parts.CoinIconOnRewardButton;
    _coinsOnRewardButton = parts.CoinsOnRewardButton;
    _coinsOnBaseButton = parts.CoinsOnBaseButton;
    _rewardButtonMultiplierTMP = parts.RewardButtonMultiplierTMP;
    _collectedText = parts.CollectedText;
    _multiplierText = parts.MultiplierText;
    _skinProgression = parts.SkinProgression;
    _barPointer = parts.BarPointer;
}

void LevelCompleteRewards::Construct(CurrencyAnimator& currencyAnimator, GameSaveManager& gameSaveManager,
                                     GameStateManager& gameStateManager, ContentLoader& contentLoader) {
    _currencyAnimator = &currencyAnimator;
    _gameSaveManager = &gameSaveManager;
    _gameStateManager = &gameStateManager;
    _contentLoader = &contentLoader;
}

void LevelCompleteRewards::OnCreated() {
    EventManager::Subscribe(EventName::LevelStart, this, &LevelCompleteRewards::OnLevelStart);
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        // The callback is held by the localization, not by this component, so it checks a Ref
        // instead of relying on a raw pointer.
        engine::Ref<LevelCompleteRewards> self(this);
        _languageToken = systems->GetLocalization().SubscribeLanguageChanged([self](const std::string&) {
            if (self) self->TranslateClaim();
        });
    }
}

void LevelCompleteRewards::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelStart, this, &LevelCompleteRewards::OnLevelStart);
    // A zero token means no subscription was made, as when there were no game systems at creation.
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageToken) {
        systems->GetLocalization().Unsubscribe(_languageToken);
    }
}

void LevelCompleteRewards::OnLevelStart() {
    // A revive starts the level again: the coins still count from its first start.
    if (_gameStateManager->IsFirstStart()) ResetLevelStats();
}

// The baseline for the level's earnings; it has to be taken before the first coin of the level is
// added.
void LevelCompleteRewards::ResetLevelStats() { _coinsOnStartLevel = _gameSaveManager->GetCurrency(CurrencyType::Soft); }

// OverallLevel counts from 0 and rises only in HideSequence, so until then a saved 0 reads as
// level 1.
int LevelCompleteRewards::LevelNumber() const { return _gameSaveManager->OverallLevel() + 1; }

// With 120 coins at the start and 150 now, the result is 30. Any change of the soft balance shifts
// it, spending and the bonus paid by GrantMultipliedCoins included.
double LevelCompleteRewards::GetCoinsCollectedOnLevel(CurrencyType currencyType) {
    if (currencyType != CurrencyType::Soft) return 0.0;
    return _gameSaveManager->GetCurrency(CurrencyType::Soft) - _coinsOnStartLevel;
}

void LevelCompleteRewards::ShowUI() { ShowBaseUI(); }

void LevelCompleteRewards::ShowBaseUI() {
    _isLeaving = false;
    if (BarPointer* bar = _barPointer.Get()) bar->StartAnim();
    SetInteractable(_nextLevelButton.Get(), false);
    With(_nextLevelButtonUIScale.Get(), [](UIScale& scale) { scale.ResetToDefault(); });
    // A show or hide sequence still waiting must not go on beside the new one; a leftover
    // HideSequence would load a level while this screen is open.
    StopAllSequences();
    // The texts follow the multiplier; a pointer resting in the zone it left last level still
    // needs this level's coins on them.
    UpdateRewardButtonUI();
    StartSequence(ShowBaseUISequence());
}

engine::Sequence LevelCompleteRewards::ShowBaseUISequence() {
    if (engine::Entity* baseUI = _baseUI.Get()) baseUI->SetActive(true);
    if (CrossPromoController* promo = CrossPromoController::Instance(GetWorld())) promo->Show();
    co_await engine::Wait(BaseUiDelaySeconds);
    With(_buttonPlaneUIScale.Get(), [](UIScale& scale) { scale.Play(); });
    SetInteractable(_multiplyRewardButton.Get(), true);
    With(_multiplyRewardButtonUIScale.Get(), [](UIScale& scale) { scale.Play(); });
    const bool firstLevel = LevelNumber() <= 1;
    if (engine::Entity* adIcon = _adIcon.Get()) adIcon->SetActive(!firstLevel);
    // On the first level the multiply button is the only way on, and it pays without a video.
    if (firstLevel) co_return;
    co_await engine::Wait(NextLevelButtonDelaySeconds);
    SetInteractable(_nextLevelButton.Get(), true);
    With(_nextLevelButtonUIScale.Get(), [](UIScale& scale) { scale.Play(); });
}

void LevelCompleteRewards::HideUI() {
    // Ends a show sequence that is still waiting; otherwise it could enable the next level button
    // during the exit.
    StopAllSequences();
    StartSequence(HideSequence());
    if (SkinProgression* skinProgression = _skinProgression.Get()) skinProgression->HideSkinProgression();
}

engine::Sequence LevelCompleteRewards::HideSequence() {
    // Buttons are disabled before the wait, so no press lands while they shrink away.
    InteractableBtnsFalse();
    With(_multiplyRewardButtonUIScale.Get(), [](UIScale& scale) { scale.Hide(); });
    With(_nextLevelButtonUIScale.Get(), [](UIScale& scale) { scale.Hide(); });
    With(_buttonPlaneUIScale.Get(), [](UIScale& scale) { scale.Hide(); });
    co_await engine::Wait(HideSeconds);
    // The level rises and the load begins only after the wait, so stopping this sequence during it
    // would skip both. From here on LevelNumber gives the next level's number.
    _gameSaveManager->IncreaseLevel();
    _contentLoader->LoadNextLevel();
}

// Puts the buttons back to their resting look at once; it neither stops a running sequence nor
// clears _isLeaving.
void LevelCompleteRewards::Reset() {
    With(_buttonPlaneUIScale.Get(), [](UIScale& scale) { scale.ResetToDefault(); });
    InteractableBtnsFalse();
    With(_multiplyRewardButtonUIScale.Get(), [](UIScale& scale) { scale.ResetToDefault(); });
    With(_nextLevelButtonUIScale.Get(), [](UIScale& scale) { scale.ResetToDefault(); });
}

void LevelCompleteRewards::InteractableBtnsTrue() {
    SetInteractable(_multiplyRewardButton.Get(), true);
    SetInteractable(_nextLevelButton.Get(), true);
}

void LevelCompleteRewards::InteractableBtnsFalse() {
    SetInteractable(_multiplyRewardButton.Get(), false);
    SetInteractable(_nextLevelButton.Get(), false);
}

// The screen reads as a sum: the coins collected, the multiplier, and on the claim button the total
// the player ends with (the collected coins are already in the balance; the claim adds the rest).
void LevelCompleteRewards::UpdateRewardButtonUI() {
    // With 30 coins collected and a multiplier of 3, the claim button shows 90 and the other coin
    // texts show 30.
    const double earned = GetCoinsCollectedOnLevel(CurrencyType::Soft);
    if (engine::Text* text = _coinsOnRewardButton.Get()) text->Value = fmt::format("{}", earned * _rewardButtonMultiplier);
    if (engine::Text* text = _coinsOnBaseButton.Get()) text->Value = fmt::format("{}", earned);
    if (engine::Text* text = _collectedText.Get()) text->Value = fmt::format("{}", earned);
    if (engine::Text* text = _multiplierText.Get()) text->Value = fmt::format("x{}", _rewardButtonMultiplier);
    TranslateClaim();
}

void LevelCompleteRewards::TranslateClaim() {
    engine::Text* text = _rewardButtonMultiplierTMP.Get();
    if (!text) return;
    GameSystems* systems = GameSystems::Of(GetWorld());
    // Without the systems or the term the label is left empty rather than showing the raw key.
    const bool known = systems && systems->GetLocalization().HasTerm(kClaimTerm);
    text->Value = known ? systems->GetLocalization().Translate(kClaimTerm) : "";
}

void LevelCompleteRewards::MultiplierLevelRewardCall() {
    if (_isLeaving) return;
    // The pointer's own multiplier at the press is what gets paid; without a pointer the last
    // value set stays in force.
    if (const BarPointer* bar = _barPointer.Get()) _rewardButtonMultiplier = bar->Multiplier();
    if (LevelNumber() > 1) {
        engine::Ref<LevelCompleteRewards> self(this);
        // The video can end after this component is gone, so the callback holds a Ref and then
        // does nothing.
        RewardedOffer::Call(RewardedPlacements::LevelCompleteMultiplyCoins, [self] {
            if (self) self->MultiplierLevelRewardComplete();
        });
        return;
    }
    GrantMultipliedCoins();
}

// Runs when the rewarded offer calls back. The free claim on level 1 goes straight to
// GrantMultipliedCoins and reports no placement.
void LevelCompleteRewards::MultiplierLevelRewardComplete() {
    RewardedOffer::Report(RewardedPlacements::LevelCompleteMultiplyCoins);
    GrantMultipliedCoins();
}

void LevelCompleteRewards::GrantMultipliedCoins() {
    // The collected coins are already in the balance, so only the rest is paid: 30 coins at x3
    // give 30 * 2 = 60, for 90 in total. This must be worked out before AddCurrency, which raises
    // the collected amount itself.
    const double extra = GetCoinsCollectedOnLevel(CurrencyType::Soft) * (_rewardButtonMultiplier - 1);
    const engine::RectTransform* icon = _coinIconOnRewardButton.Get();
    // At x1, or with nothing collected, there is nothing to animate.
    if (extra > 0.0) {
        _currencyAnimator->AnimateCollected(icon ? icon->PivotInWindow() : glm::vec2(0.0f), extra, CurrencyType::Soft);
    }
    _gameSaveManager->AddCurrency(CurrencyType::Soft, extra);
    if (BarPointer* bar = _barPointer.Get()) bar->StopAnim();
    // A video that ends after the player already went on pays, but does not leave a second time.
    NextLevelCall();
}

// Both ways off the screen meet here and the first one wins; ShowBaseUI clears the flag for the
// next level.
void LevelCompleteRewards::NextLevelCall() {
    if (_isLeaving) return;
    _isLeaving = true;
    if (CrossPromoController* promo = CrossPromoController::Instance(GetWorld())) promo->Hide();
    HideUI();
}

}  // namespace game
