/*
 * Offers coins, blocks or a skin and pays it out once RewardedOffer calls back. Show stores the
 * amount or skin, dresses the popup and, through ShowPopup, ties the claim button to the matching
 * call; the callback reports the placement, pays through GameSaveManager and closes the popup.
 * Hide undoes what Show set up and, in the level-complete popup, opens that screen. SetParts and
 * Construct must both run before a claim, as the save manager is used without a check.
 */
#include "game/progression/completion/PopupRewardScreen.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/progression/shop/SkinIconView.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/WidgetCalls.h"
#include "game/ui/screens/LevelCompleteScreen.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void PopupRewardScreen::SetParts(const Parts& parts) {
    _rewardPopupUIFade = parts.RewardPopupUIFade;
    _rewardPopupUIScale = parts.RewardPopupUIScale;
    _rewardIcon = parts.RewardIcon;
    _titleText = parts.TitleText;
    _amountRow = parts.AmountRow;
    _amountText = parts.AmountText;
    _amountIcon = parts.AmountIcon;
    _claimRewardButton = parts.ClaimRewardButton;
    _claimRewardBtnUIScale = parts.ClaimRewardBtnUIScale;
    _rejectRewardButton = parts.RejectRewardButton;
    _rejectRewardBtnUIScale = parts.RejectRewardBtnUIScale;
    _skinIcon = parts.SkinIcon;
}

void PopupRewardScreen::Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade) {
    _gameSaveManager = &gameSaveManager;
    _uiFacade = &uiFacade;
}

// The popup's entity stays active while closed, so it has to start out deaf to presses.
// SetBlocking finds the fade only after SetParts has run.
void PopupRewardScreen::OnCreated() {
    SetInteractable(_claimRewardButton.Get(), false);
    SetInteractable(_rejectRewardButton.Get(), false);
    SetBlocking(false);
}

PopupRewardScreen* PopupRewardScreen::FindIn(const engine::Entity& screen) {
    return screen.GetComponentInChildren<PopupRewardScreen>(true);
}

void PopupRewardScreen::Show(CurrencyType currencyType, double amount, bool isStopGame) {
    if (isStopGame) GetWorld().GetTime().SetTimeScale(0.0f);
    // Only the text is rounded: 12.6 shows as 13, but 12.6 is stored and paid.
    if (engine::Text* text = _amountText.Get()) text->Value = fmt::format("{}", std::nearbyint(amount));
    if (engine::Entity* row = _amountRow.Get()) row->SetActive(true);
    // Hard means blocks. Any other currency takes the coins path, and GetFreeCoins pays it as
    // Soft.
    const bool blocks = currencyType == CurrencyType::Hard;
    if (blocks) {
        _blocksAmount = amount;
    } else {
        _coinsAmount = amount;
    }
    const glm::vec4 tint = blocks ? BlockColour : CoinColour;
    if (engine::Image* icon = _amountIcon.Get()) {
        icon->Sprite = blocks ? BlockIcon : CoinIcon;
        icon->Colour = tint;
    }
    SetRewardIcon(blocks ? BlockRewardIcon : CoinRewardIcon);
    // Brings back the plain reward icon, which an earlier skin offer may have switched off.
    ShowSkinIcon(nullptr, 0);
    if (engine::Image* icon = _rewardIcon.Get()) icon->Colour = tint;
    SetTitle(blocks ? BlocksTitle : CoinsTitle);
    ShowPopup(blocks ? &PopupRewardScreen::MultiplyBlocksCall : &PopupRewardScreen::GetFreeCoinsCall);
}

void PopupRewardScreen::Show(SkinType skinType, int id, const std::string& skinIcon, bool isStopGame) {
    if (isStopGame) GetWorld().GetTime().SetTimeScale(0.0f);
    if (engine::Entity* row = _amountRow.Get()) row->SetActive(false);
    _skinID = id;
    _skinType = skinType;
    // Without a SkinIconView, ShowSkinIcon returns early and this sprite is what the player sees.
    // White tint leaves its own colours unchanged.
    SetRewardIcon(skinIcon);
    ShowSkinIcon(&skinType, id);
    if (engine::Image* icon = _rewardIcon.Get()) icon->Colour = glm::vec4(1.0f);
    SetTitle(SkinTitle);
    ShowPopup(&PopupRewardScreen::GetFreeWeaponRewardCall);
}

void PopupRewardScreen::SetTitle(const std::string& key) {
    if (engine::Text* text = _titleText.Get()) text->Value = UiFactory::Translate(GetWorld(), key);
}

void PopupRewardScreen::SetRewardIcon(const std::string& sprite) {
    if (engine::Image* icon = _rewardIcon.Get()) icon->Sprite = sprite;
}

void PopupRewardScreen::ShowSkinIcon(const SkinType* skinType, int id) {
    SkinIconView* view = _skinIcon.Get();
    if (!view) return;
    view->GetEntity().SetActive(skinType != nullptr);
    if (engine::Image* icon = _rewardIcon.Get()) icon->GetEntity().SetActive(skinType == nullptr);
    if (skinType) view->Show(*skinType, id);
}

void PopupRewardScreen::ShowPopup(void (PopupRewardScreen::*claimHandler)()) {
    if (engine::Button* claim = _claimRewardButton.Get()) {
        // Show may be called again while the popup is open. Without this removal one press would
        // run the old offer's handler as well as the new one.
        claim->OnClick.RemoveListener(_claimListener);
        _claimListener = claim->OnClick.AddListener([this, claimHandler] { (this->*claimHandler)(); }, Id());
    }
    _isShown = true;
    SetBlocking(true);
    StopAllSequences();
    StartSequence(ShowSequence());
}

engine::Sequence PopupRewardScreen::ShowSequence() {
    if (UIFade* fade = _rewardPopupUIFade.Get()) fade->Play();
    PlayScale(_rewardPopupUIScale.Get());
    SetInteractable(_claimRewardButton.Get(), true);
    PlayScale(_claimRewardBtnUIScale.Get());
    // Real time: the popup may have stopped the game.
    co_await engine::WaitRealtime(DelayBeforeShowRejectButton);
    SetInteractable(_rejectRewardButton.Get(), true);
    PlayScale(_rejectRewardBtnUIScale.Get());
}

void PopupRewardScreen::Hide() {
    engine::Time& time = GetWorld().GetTime();
    // A scale of exactly 0 goes back to 1, whoever set it; any other scale, such as 0.5, is left
    // alone.
    if (time.TimeScale() == 0.0f) time.SetTimeScale(1.0f);
    // Must come before the buttons are disabled: a ShowSequence still waiting would otherwise
    // enable the reject button on a closed popup.
    StopAllSequences();
    SetInteractable(_claimRewardButton.Get(), false);
    SetInteractable(_rejectRewardButton.Get(), false);
    if (engine::Button* claim = _claimRewardButton.Get()) claim->OnClick.RemoveListener(_claimListener);
    _claimListener = 0;
    if (UIFade* fade = _rewardPopupUIFade.Get()) fade->Hide();
    HideScale(_rewardPopupUIScale.Get());
    HideScale(_claimRewardBtnUIScale.Get());
    HideScale(_rejectRewardBtnUIScale.Get());
    _isShown = false;
    SetBlocking(false);
    if (!IsLevelCompleteScreen) return;
    if (LevelCompleteScreen* screen = _uiFacade->GetLevelCompleteScreen()) screen->Open();
}

// Keeps a reward that arrives after the popup was rejected from running Hide twice, which could
// open the level-complete screen again.
void PopupRewardScreen::HideIfShown() {
    if (_isShown) Hide();
}

// The popup covers its whole parent, so if it went on blocking when closed it would swallow
// presses meant for what lies beneath. A missing fade or group is skipped.
void PopupRewardScreen::SetBlocking(bool blocking) {
    UIFade* fade = _rewardPopupUIFade.Get();
    if (engine::CanvasGroup* group = fade ? fade->Group() : nullptr) group->BlocksRaycasts = blocking;
}

void PopupRewardScreen::GetFreeCoinsCall() {
    // The callback can outlive the popup. The Ref is then empty, and nothing is reported or paid.
    engine::Ref<PopupRewardScreen> self(this);
    RewardedOffer::Call(RewardedPlacements::GameplayGetFreeCoins, [self] {
        if (self) self->GetFreeCoins();
    });
}

void PopupRewardScreen::MultiplyBlocksCall() {
    engine::Ref<PopupRewardScreen> self(this);
    RewardedOffer::Call(RewardedPlacements::LevelCompleteMultiplyBlocks, [self] {
        if (self) self->MultiplyBlocks();
    });
}

void PopupRewardScreen::GetFreeWeaponRewardCall() {
    engine::Ref<PopupRewardScreen> self(this);
    RewardedOffer::Call(RewardedPlacements::LevelCompleteFreeWeapon, [self] {
        if (self) self->GetFreeWeaponReward();
    });
}

void PopupRewardScreen::GetFreeCoins() {
    RewardedOffer::Report(RewardedPlacements::GameplayGetFreeCoins);
    // Pays the amount stored by the latest Show, even if the popup has been closed since the
    // claim.
    _gameSaveManager->AddCurrency(CurrencyType::Soft, _coinsAmount);
    HideIfShown();
}

void PopupRewardScreen::MultiplyBlocks() {
    RewardedOffer::Report(RewardedPlacements::LevelCompleteMultiplyBlocks);
    _gameSaveManager->AddCurrency(CurrencyType::Hard, _blocksAmount);
    HideIfShown();
}

void PopupRewardScreen::GetFreeWeaponReward() {
    RewardedOffer::Report(RewardedPlacements::LevelCompleteFreeWeapon);
    _gameSaveManager->UseSkin(_skinID, _skinType);
    HideIfShown();
}

}  // namespace game
