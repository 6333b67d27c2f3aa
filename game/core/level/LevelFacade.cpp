/*
 * Gathers a level's ad placements once at creation, shows or hides their shared parent by the
 * remote flag, and then switches their clickability as level start, fail and complete events
 * arrive.
 */
#include "game/core/level/LevelFacade.h"

#include "game/base/EventManager.h"
#include "game/services/config/RemoteConfigs.h"

namespace game {

engine::Ref<LevelFacade> LevelFacade::_instance;

int LevelFacade::InGameAdsFlag() { return RemoteConfigs::InGameAdsEnabled(); }

void LevelFacade::OnCreated() {
    _instance = this;
    EventManager::Subscribe(EventName::LevelStart, this, &LevelFacade::OnLevelStart);
    EventManager::Subscribe(EventName::LevelFail, this, &LevelFacade::OnLevelFail);
    EventManager::Subscribe(EventName::LevelComplete, this, &LevelFacade::OnLevelComplete);
    engine::Entity* parent = _gadsmePlacementsParent.Get();
    // Without a parent the list stays empty and the handlers subscribed above loop over nothing,
    // so the parent has to be set before this runs.
    if (!parent) return;
    _gadsmePlacements.clear();
    for (InGameAdPlacement* placement : parent->GetComponentsInChildren<InGameAdPlacement>(true)) {
        _gadsmePlacements.emplace_back(placement);
    }
    // The list is filled whatever the flag says; a value other than 1 only hides the parent.
    parent->SetActive(InGameAdsFlag() == 1);
}

void LevelFacade::SetPlacementsClickable(bool clickable) {
    for (const engine::Ref<InGameAdPlacement>& placement : _gadsmePlacements) {
        if (placement) placement->SetClickable(clickable);
    }
}

void LevelFacade::OnLevelStart() { SetPlacementsClickable(true); }

void LevelFacade::OnLevelFail() { SetPlacementsClickable(false); }

void LevelFacade::OnLevelComplete() { SetPlacementsClickable(false); }

}  // namespace game
