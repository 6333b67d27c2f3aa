/*
 * Waits for a finished level load, asks the review manager whether the question is due, and starts
 * a sequence that opens the popup once the main menu is clear. Manager and level count are looked
 * up again after the wait, because they may have changed meanwhile.
 */
#include "game/ui/screens/StoreReviewPrompt.h"

#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/review/StoreReviewManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/screens/DailyRewardScreen.h"
#include "game/ui/screens/InAppScreen.h"
#include "game/ui/screens/InfluenceRewardPopup.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/NoADSPopup.h"

namespace game {

namespace {

bool IsOpen(const BaseMenuScreen* screen) { return screen && screen->Opened(); }

}  // namespace

void StoreReviewPrompt::Construct(UIFacade& uiFacade, GameSaveManager& gameSaveManager) {
    _uiFacade = &uiFacade;
    _gameSaveManager = &gameSaveManager;
}

void StoreReviewPrompt::OnCreated() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &StoreReviewPrompt::OnLevelLoadingCompleted);
}

void StoreReviewPrompt::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &StoreReviewPrompt::OnLevelLoadingCompleted);
}

void StoreReviewPrompt::OnLevelLoadingCompleted() {
    const StoreReviewManager* manager = StoreReviewManager::Instance(GetWorld());
    // Construct sets both pointers together, so a set facade means the save manager is set too.
    if (!manager || !_uiFacade || !manager->IsPromptDue(_gameSaveManager->OverallLevel())) return;
    // A new load replaces an earlier wait, so two sequences never compete to open the popup.
    StopAllSequences();
    StartSequence(OpenWhenFree());
}

bool StoreReviewPrompt::OtherPopupOpen() const {
    return IsOpen(_uiFacade->GetDailyRewardScreen()) || IsOpen(_uiFacade->GetInfluenceRewardPopup()) ||
           IsOpen(_uiFacade->GetInAppScreen()) || IsOpen(_uiFacade->GetNoAdsPopup());
}

bool StoreReviewPrompt::InMainMenu() const { return IsOpen(_uiFacade->GetMainMenuScreen()); }

engine::Sequence StoreReviewPrompt::OpenWhenFree() {
    // The other popups of a level load open in the same raise; give them the frame.
    co_await engine::NextFrame();
    // Leaving the main menu ends the wait too, even with another popup open; the check below then
    // returns without calling PromptShown.
    co_await engine::WaitUntil([this] { return !InMainMenu() || !OtherPopupOpen(); });
    StoreReviewManager* manager = StoreReviewManager::Instance(GetWorld());
    const int completed = _gameSaveManager->OverallLevel();
    if (!InMainMenu() || !manager || !manager->IsPromptDue(completed)) co_return;
    _uiFacade->OpenStoreReviewPopup();
    manager->PromptShown(completed);
}

}  // namespace game
