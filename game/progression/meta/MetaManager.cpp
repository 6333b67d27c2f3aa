/*
 * Ties the meta rooms to the save, the preferences and the shop flow of the furniture. A building
 * button enters at TrySetMetaBuilding, which either switches a paid look or passes through
 * CheckBuyPossibility to one of the buy methods; the piece itself then moves the income and writes
 * its state. The income and the unclaimed coins are not held in members but read from and written
 * to the preferences on each use, so without GameSystems they read 0 and writes are dropped.
 * Construct must run before anything that needs the price configuration or the currency.
 */
#include "game/progression/meta/MetaManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/meta/MetaHouse.h"
#include "game/progression/meta/MetaRoom.h"
#include "game/progression/meta/MetaRoomFurniture.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/services/analytics/AnalyticsEventSender.h"

#include <algorithm>

namespace game {

void MetaManager::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void MetaManager::OnCreated() {
    std::vector<MetaRoom*> rooms = GetEntity().GetComponentsInChildren<MetaRoom>(true);
    // UpdateRoomIndicators walks this list front to back and lets one room affect the later ones,
    // so the id order is needed for the right padlocks.
    std::sort(rooms.begin(), rooms.end(), [](const MetaRoom* a, const MetaRoom* b) { return a->Id() < b->Id(); });
    _metaRooms.assign(rooms.begin(), rooms.end());
}

void MetaManager::OnStart() {
    for (const auto& room : _metaRooms) {
        if (!room) continue;
        for (MetaRoomFurniture* piece : room->Furniture()) piece->ShowSavedLook();
    }
    UpdateRoomIndicators();
}

void MetaManager::OnFrame() {
    const float perMinute = IncomePerMinute();
    // Without income the frame ends here, so the preference is not rewritten every frame for
    // nothing.
    if (perMinute <= 0.0f) return;
    // The rate is per minute and DeltaTime is in seconds: at 30 coins per minute a frame of 0.02 s
    // adds 30 / 60 * 0.02 = 0.01. The fraction is kept, since whole coins would lose such small
    // steps.
    SetAccumulatedIncome(AccumulatedIncome() + perMinute / 60.0f * GetTime().DeltaTime());
}

engine::Preferences* MetaManager::Prefs() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems ? &systems->Prefs() : nullptr;
}

float MetaManager::IncomePerMinute() const {
    const engine::Preferences* prefs = Prefs();
    return prefs ? prefs->GetFloat(kIncomePerMinuteKey, 0.0f) : 0.0f;
}

float MetaManager::AccumulatedIncome() const {
    const engine::Preferences* prefs = Prefs();
    return prefs ? prefs->GetFloat(kAccumulatedIncomeKey, 0.0f) : 0.0f;
}

void MetaManager::SetIncomePerMinute(float value) {
    if (engine::Preferences* prefs = Prefs()) prefs->SetFloat(kIncomePerMinuteKey, std::max(0.0f, value));
}

void MetaManager::SetAccumulatedIncome(float value) {
    if (engine::Preferences* prefs = Prefs()) prefs->SetFloat(kAccumulatedIncomeKey, std::max(0.0f, value));
}

const MetaConfig& MetaManager::GetMetaConfig() const { return _gameSaveManager->GetMetaConfig(); }

MetaRoom* MetaManager::RoomById(int id) const {
    for (const auto& room : _metaRooms) {
        if (room && room->Id() == id) return room.Get();
    }
    return nullptr;
}

bool MetaManager::CanSelectRoom(const MetaRoom& room) const {
    if (room.Id() == 0) return true;
    // Room ids must follow each other without gaps: if room 2 has no room 1 before it, the lookup
    // gives null and room 2 cannot be selected.
    const MetaRoom* previous = RoomById(room.Id() - 1);
    return previous && previous->HasBuiltFurniture();
}

void MetaManager::UpdateRoomIndicators() {
    bool passedUnbuiltRoom = false;
    for (const auto& room : _metaRooms) {
        if (!room) continue;
        // The padlock is set before this room's own furniture is looked at, so the first room
        // without a built piece stays open. With room 0 built and rooms 1 and 2 empty, 0 and 1 are
        // open and 2 is locked.
        room->SetLocked(passedUnbuiltRoom);
        if (!room->HasBuiltFurniture()) passedUnbuiltRoom = true;
    }
}

// Neither asks CanSelectRoom nor closes a room selected before; both are up to the caller.
void MetaManager::SelectMetaRoom(MetaRoom& room) {
    _selectedMetaRoom = room;
    room.Select();
}

void MetaManager::DeselectMetaRoom() {
    if (MetaRoom* room = _selectedMetaRoom.Get()) room->Deselect();
    _selectedMetaRoom = nullptr;
}

void MetaManager::SelectMetaRoomFurniture(MetaRoomFurniture& piece) { _selectedMetaRoomFurniture = piece; }

// Pressing the button of the look that already stands buys nothing. Otherwise the paid flag in the
// preferences decides between a free switch and a purchase, so a piece can change looks repeatedly
// after paying once for each.
void MetaManager::TrySetMetaBuilding(MetaBuildingButtonType type) {
    MetaRoomFurniture* piece = SelectedMetaRoomFurniture();
    if (!piece) return;
    const MetaFurnitureState state = piece->GetMetaFurnitureState();
    if (type == MetaBuildingButtonType::BaseBuilding && state != MetaFurnitureState::BaseBuilding) {
        if (piece->IsBaseFurnitureBuying()) {
            piece->SetMetaBuildingState(MetaFurnitureState::BaseBuilding);
        } else {
            CheckBuyPossibility(*piece, type);
        }
    } else if (type == MetaBuildingButtonType::PremiumBuilding && state != MetaFurnitureState::PremiumBuilding) {
        if (piece->IsPremiumFurnitureBuying()) {
            piece->SetMetaBuildingState(MetaFurnitureState::PremiumBuilding);
        } else {
            CheckBuyPossibility(*piece, type);
        }
    }
    // Runs on every path past the null check, even when nothing changed or a video was only
    // requested. A premium purchase refreshes again when its reward arrives.
    RefreshAfterBuilding();
}

void MetaManager::CheckBuyPossibility(MetaRoomFurniture& piece, MetaBuildingButtonType type) {
    const MetaConfig::BuildingSettings* settings = GetMetaConfig().GetBuildingSettingsByID(piece.Id());
    if (!settings) {
        engine::Log::Error("no meta configuration for the furniture piece {}", piece.Id());
        return;
    }
    // A balance equal to the price is enough: 50 blocks buy a piece that costs 50. The test covers
    // both looks, so a player short of blocks is not offered the video.
    if (_gameSaveManager->GetCurrency(CurrencyType::Hard) < settings->PriceInBlocks) return;
    if (type == MetaBuildingButtonType::BaseBuilding) {
        BuyBaseMetaBuilding(piece, settings->PriceInBlocks);
    } else {
        BuyPremiumMetaBuildingRewardCall(piece);
    }
}

void MetaManager::BuyBaseMetaBuilding(MetaRoomFurniture& piece, float price) {
    AnalyticsEventSender::SendDesignEvent("BoughtMetaBuilding", "BaseBuilding", static_cast<float>(piece.Id()),
                                          static_cast<float>(_gameSaveManager->OverallLevel() + 1));
    // The paid flag is what later sends TrySetMetaBuilding down the free branch; the state alone
    // could not tell, because it changes when the player switches looks.
    piece.SetBaseFurnitureBuying();
    _gameSaveManager->SpendCurrency(CurrencyType::Hard, price);
    piece.SetMetaBuildingState(MetaFurnitureState::BaseBuilding);
    piece.ShrinkSelectIcon();
    AnalyticsEventSender::SendDesignPair("BoughtMetaBuilding", "BaseBuilding", static_cast<float>(piece.Id()));
}

void MetaManager::BuyPremiumMetaBuildingRewardCall(MetaRoomFurniture& piece) {
    // The video may end after the player chose another piece: the reward goes to the one asked for.
    engine::Ref<MetaRoomFurniture> asked(piece);
    RewardedOffer::Call(RewardedPlacements::MetaPremiumMetaBuilding, [this, asked] {
        if (MetaRoomFurniture* alive = asked.Get()) BuyPremiumMetaBuildingRewardComplete(*alive);
    });
}

// The price is looked up again here because the reward callback carries only the piece. Without a
// configuration nothing is charged or built.
void MetaManager::BuyPremiumMetaBuildingRewardComplete(MetaRoomFurniture& piece) {
    const MetaConfig::BuildingSettings* settings = GetMetaConfig().GetBuildingSettingsByID(piece.Id());
    if (!settings) return;
    AnalyticsEventSender::SendDesignEvent("BoughtMetaBuilding", "PremiumBuilding", static_cast<float>(piece.Id()),
                                          static_cast<float>(_gameSaveManager->OverallLevel() + 1));
    RewardedOffer::Report(RewardedPlacements::MetaPremiumMetaBuilding);
    piece.SetPremiumFurnitureBuying();
    _gameSaveManager->SpendCurrency(CurrencyType::Hard, settings->PriceInBlocks);
    piece.SetMetaBuildingState(MetaFurnitureState::PremiumBuilding);
    piece.ShrinkSelectIcon();
    // The refresh made by TrySetMetaBuilding may have run before the reward came, so the new look
    // needs one of its own.
    RefreshAfterBuilding();
}

void MetaManager::RefreshAfterBuilding() {
    if (_onBuildingChanged) _onBuildingChanged();
    // Reads the pieces' current state, so it has to come after SetMetaBuildingState; the first
    // piece built in a room opens the next one.
    UpdateRoomIndicators();
}

void MetaManager::ShowHouse(bool shown) {
    // Does nothing until SetHouse has been called with an entity that carries a MetaHouse.
    if (MetaHouse* house = _house ? _house->GetComponent<MetaHouse>() : nullptr) {
        shown ? house->Show() : house->Hide();
    }
}

bool MetaManager::IsHouseShown() const {
    const engine::Entity* house = _house.Get();
    return house && house->ActiveSelf();
}

}  // namespace game
