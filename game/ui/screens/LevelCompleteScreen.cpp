/*
 * Takes a won level from its last event to the payout, one offer per Open. Level events prepare
 * the state: the level's first start records the block balance, completion works out what was
 * earned and whether the blocks offer is due, and a finished load clears both offer flags. Open
 * then shows the first popup still due and returns, clearing that offer's flag so that the next
 * Open moves on. Once no popup is due, OpenSequence plays the fade and starts the skin
 * progression, or the payout if there is no skin progression.
 */
#include "game/ui/screens/LevelCompleteScreen.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "game/base/EventManager.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/LevelCompleteRewards.h"
#include "game/progression/completion/PopupRewardScreen.h"
#include "game/progression/completion/SkinProgression.h"
#include "game/ui/framework/UIFade.h"

#include <algorithm>

namespace game {

void LevelCompleteScreen::SetParts(const Parts& parts) {
    _popupRewardScreen = parts.PopupRewardScreen;
    _uiFade = parts.UIFade;
    _skinProgressController = parts.SkinProgressController;
    _levelCompleteRewards = parts.LevelCompleteRewards;
}

void LevelCompleteScreen::PickUpSkin(int skinID, game::SkinType skinType, std::string skinIcon) {
    IsSkinPickedUp = true;
    SkinID = skinID;
    SkinType = skinType;
    SkinIcon = std::move(skinIcon);
}

void LevelCompleteScreen::Construct(GameSaveManager& gameSaveManager, GameStateManager& gameStateManager,
                                    ContentLoader& contentLoader) {
    _gameSaveManager = &gameSaveManager;
    _gameStateManager = &gameStateManager;
    _contentLoader = &contentLoader;
}

void LevelCompleteScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &LevelCompleteScreen::OnLevelLoadingCompleted);
    EventManager::Subscribe(EventName::LevelStart, this, &LevelCompleteScreen::OnLevelStart);
    EventManager::Subscribe(EventName::LevelComplete, this, &LevelCompleteScreen::OnLevelComplete);
}

void LevelCompleteScreen::OnDestroyed() {
    // Reset is subscribed separately, in SubscribeToResetEvent, but is dropped here with the rest.
    EventManager::Unsubscribe(EventName::Reset, this, &LevelCompleteScreen::OnLevelReset);
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &LevelCompleteScreen::OnLevelLoadingCompleted);
    EventManager::Unsubscribe(EventName::LevelStart, this, &LevelCompleteScreen::OnLevelStart);
    EventManager::Unsubscribe(EventName::LevelComplete, this, &LevelCompleteScreen::OnLevelComplete);
}

void LevelCompleteScreen::SubscribeToResetEvent() {
    EventManager::Subscribe(EventName::Reset, this, &LevelCompleteScreen::OnLevelReset);
}

void LevelCompleteScreen::OnLevelReset() {
    Reset();
    // The next level has loaded behind the curtains: its main menu must not lie under this screen.
    Close(true);
}

void LevelCompleteScreen::OnLevelLoadingCompleted() {
    // An offer that was never shown must not carry over into the level just loaded.
    IsSkinPickedUp = false;
    IsOfferBlocks = false;
    // Puts the equipped weapon back after a try-on.
    EventManager::Raise(EventName::UpdateWeaponSkin);
}

void LevelCompleteScreen::OnLevelStart() {
    // A revive starts the level again: the blocks still count from its first start.
    if (_gameStateManager->IsFirstStart()) _blocksAmountOnStartLevel = _gameSaveManager->GetCurrency(CurrencyType::Hard);
}

void LevelCompleteScreen::OnLevelComplete() {
    // The difference of two balances: 120 at the first start and 150 now give 30.
    _blocksAmountEarnedOnLevel = _gameSaveManager->GetCurrency(CurrencyType::Hard) - _blocksAmountOnStartLevel;
    // OverallLevel counts from 0 and the list from 1, so a counter of 4 looks for 5.
    const int levelNumber = _gameSaveManager->OverallLevel() + 1;
    const auto& offers = LevelsWithMultiplyBlocksOffer;
    IsOfferBlocks = std::find(offers.begin(), offers.end(), levelNumber) != offers.end();
}

void LevelCompleteScreen::Open() {
    engine::Log::Info("LevelCompleteScreen_Open");
    // An OpenSequence still waiting from an earlier Open would otherwise start the progression
    // under a popup, or a second time.
    StopAllSequences();
    BaseMenuScreen::Open();
    Reset();
    PopupRewardScreen* popup = _popupRewardScreen.Get();
    // With both flags set, the first Open offers the skin, the second the blocks, and the third
    // runs the sequence. Without a popup part both offers are skipped.
    if (IsSkinPickedUp && popup) {
        // Cleared before the popup shows, because its hiding opens this screen again and would
        // repeat the same offer.
        IsSkinPickedUp = false;
        popup->Show(SkinType, SkinID, SkinIcon, false);
        engine::Log::Warning("LevelCompleteScreen_PopupRewardScreen.Show");
        return;
    }
    if (IsOfferBlocks && popup) {
        IsOfferBlocks = false;
        // The amount is not checked, so a level that earned 0 blocks still gets the offer.
        popup->Show(CurrencyType::Hard, _blocksAmountEarnedOnLevel, false);
        engine::Log::Info("LevelCompleteScreen_PopupRewardScreen.Show");
        return;
    }
    StartSequence(OpenSequence());
}

engine::Sequence LevelCompleteScreen::OpenSequence() {
    engine::Log::Info("LevelCompleteScreen_OpenSequence");
    if (UIFade* fade = _uiFade.Get()) fade->Play();
    co_await engine::Wait(OpenDelaySeconds);
    // Only one of the two is started here; the payout is the fallback when there is no skin
    // progression.
    if (SkinProgression* skinProgression = _skinProgressController.Get()) {
        skinProgression->CheckStateAndShowUI();
    } else if (LevelCompleteRewards* rewards = _levelCompleteRewards.Get()) {
        rewards->ShowUI();
    }
}

void LevelCompleteScreen::Close() {
    BaseMenuScreen::Close();
    if (UIFade* fade = _uiFade.Get()) fade->Hide();
}

// Leaves the offer flags and the block amounts alone, so Open can call it before it reads them.
void LevelCompleteScreen::Reset() {
    if (UIFade* fade = _uiFade.Get()) fade->ResetFrom();
    if (SkinProgression* skinProgression = _skinProgressController.Get()) skinProgression->Reset();
    if (LevelCompleteRewards* rewards = _levelCompleteRewards.Get()) rewards->Reset();
}

}  // namespace game
