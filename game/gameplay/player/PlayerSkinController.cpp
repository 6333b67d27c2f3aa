/*
 * Reads the equipped ids from the save record and switches model parts on or off to match. Weapons
 * and body forms take the same path through ShowOnly, once at start and again on their own update
 * event.
 */
#include "game/gameplay/player/PlayerSkinController.h"

#include "engine/log/Log.h"
#include "game/base/EventManager.h"
#include "game/persistence/GameSaveManager.h"

#include <algorithm>

namespace game {

void PlayerSkinController::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void PlayerSkinController::OnCreated() {
    EventManager::Subscribe(EventName::UpdateWeaponSkin, this, &PlayerSkinController::UpdateWeaponSkin);
    EventManager::Subscribe(EventName::UpdateBodyFormSkin, this, &PlayerSkinController::UpdateBodyForm);
}

void PlayerSkinController::OnStart() {
    UpdateWeaponSkin();
    UpdateBodyForm();
}

void PlayerSkinController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::UpdateWeaponSkin, this, &PlayerSkinController::UpdateWeaponSkin);
    EventManager::Unsubscribe(EventName::UpdateBodyFormSkin, this, &PlayerSkinController::UpdateBodyForm);
}

// One template serves both record types, as it reads nothing but their Id and Model.
template <typename Data>
void PlayerSkinController::ShowOnly(const std::vector<Data>& datas, int id) {
    // The fallback below takes the front element, so the list must not be empty.
    if (datas.empty()) return;
    const bool known = std::any_of(datas.begin(), datas.end(), [id](const Data& data) { return data.Id == id; });
    // With models for ids 1, 2 and 3 and a saved id of 7, id 1 is shown. Only the local copy
    // changes; the save record keeps 7.
    if (!known) {
        engine::Log::Warning("PlayerSkinController: no model for skin id {}; showing id {}", id, datas.front().Id);
        id = datas.front().Id;
    }
    for (const Data& data : datas) {
        for (const engine::Ref<engine::Entity>& part : data.Model) {
            if (part) part->SetActive(data.Id == id);
        }
    }
}

void PlayerSkinController::UpdateWeaponSkin() {
    // Without a save manager the parts stay as they were.
    if (_gameSaveManager) ShowOnly(_weaponDatas, _gameSaveManager->Data().CurrentWeaponID);
}

void PlayerSkinController::UpdateBodyForm() {
    if (_gameSaveManager) ShowOnly(_skinDatas, _gameSaveManager->Data().CurrentSkinID);
}

}  // namespace game
