/*
 * Passes the player's answer to the world's review manager and closes the popup; with no manager
 * the answer is dropped and the popup still closes.
 */
#include "game/ui/screens/StoreReviewPopup.h"

#include "engine/core/World.h"
#include "game/services/review/StoreReviewManager.h"

namespace game {

StoreReviewManager* StoreReviewPopup::Manager() const { return StoreReviewManager::Instance(GetWorld()); }

void StoreReviewPopup::Yes() {
    if (StoreReviewManager* manager = Manager()) manager->Liked();
    Close();
}

void StoreReviewPopup::No() {
    if (StoreReviewManager* manager = Manager()) manager->Disliked();
    Close();
}

void StoreReviewPopup::NotNow() {
    if (StoreReviewManager* manager = Manager()) manager->PutOff();
    Close();
}

}  // namespace game
