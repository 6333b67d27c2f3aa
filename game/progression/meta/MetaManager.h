#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/meta/MetaConfig.h"
#include "game/progression/meta/MetaRoom.h"
#include "game/progression/meta/MetaRoomFurniture.h"

#include <functional>
#include <vector>

namespace engine {
class Entity;
class Preferences;
}  // namespace engine

namespace game {

class GameSaveManager;

enum class MetaBuildingButtonType { BaseBuilding = 0, PremiumBuilding = 1 };

// The meta rooms: the furniture the player builds with blocks and the coins it yields. Built
// pieces add coins per minute to an income that accrues every frame while the game runs (in
// scaled game time, in any screen, with no cap) and waits in the preferences until the player
// claims it on the meta screen. Rooms open one after another: a room can be selected once the
// room before it has a built piece.
class MetaManager : public engine::Component {
public:
    static constexpr const char* kIncomePerMinuteKey = "IncomePerMinute";
    static constexpr const char* kAccumulatedIncomeKey = "AccumulatedIncome";
    static constexpr float kSelectButtonSeconds = 0.5f;

    void Construct(GameSaveManager& gameSaveManager);
    // Finds the rooms under its entity, in id order; each piece has its saved state by then.
    void OnCreated() override;
    // Shows the saved looks without animation and the rooms' padlocks.
    void OnStart() override;
    void OnFrame() override;

    // Preference-backed; a missing key reads 0.
    float IncomePerMinute() const;
    float AccumulatedIncome() const;
    // Never stores a value below 0.
    void SetIncomePerMinute(float value);
    void SetAccumulatedIncome(float value);
    void AddIncomePerMinute(float delta) { SetIncomePerMinute(IncomePerMinute() + delta); }

    const MetaConfig& GetMetaConfig() const;
    const std::vector<engine::Ref<MetaRoom>>& MetaRooms() const { return _metaRooms; }
    MetaRoom* RoomById(int id) const;
    MetaRoom* SelectedMetaRoom() const { return _selectedMetaRoom.Get(); }
    MetaRoomFurniture* SelectedMetaRoomFurniture() const { return _selectedMetaRoomFurniture.Get(); }

    // Room 0 always; room n once room n - 1 has a built piece.
    bool CanSelectRoom(const MetaRoom& room) const;
    // Padlocks: every room after the first one with no piece built shows its padlock.
    void UpdateRoomIndicators();

    void SelectMetaRoom(MetaRoom& room);
    void DeselectMetaRoom();
    void SelectMetaRoomFurniture(MetaRoomFurniture& piece);
    void DeselectMetaRoomFurniture() { _selectedMetaRoomFurniture = nullptr; }

    // A building button on the selected piece: a look paid before is switched to for free,
    // otherwise it is bought (the premium look through a rewarded video).
    void TrySetMetaBuilding(MetaBuildingButtonType type);
    // Called after every change the meta screen shows (a built piece, a switched look).
    void SetOnBuildingChanged(std::function<void()> onChanged) { _onBuildingChanged = std::move(onChanged); }

    // The house is drawn only while the meta screen shows it; its own sky and light come with it.
    void ShowHouse(bool shown);
    bool IsHouseShown() const;
    engine::Entity* House() const { return _house.Get(); }
    void SetHouse(engine::Entity& house) { _house = house; }

private:
    engine::Preferences* Prefs() const;
    void CheckBuyPossibility(MetaRoomFurniture& piece, MetaBuildingButtonType type);
    void BuyBaseMetaBuilding(MetaRoomFurniture& piece, float price);
    void BuyPremiumMetaBuildingRewardCall(MetaRoomFurniture& piece);
    void BuyPremiumMetaBuildingRewardComplete(MetaRoomFurniture& piece);
    void RefreshAfterBuilding();

    GameSaveManager* _gameSaveManager = nullptr;
    std::vector<engine::Ref<MetaRoom>> _metaRooms;
    engine::Ref<MetaRoom> _selectedMetaRoom;
    engine::Ref<MetaRoomFurniture> _selectedMetaRoomFurniture;
    engine::Ref<engine::Entity> _house;
    std::function<void()> _onBuildingChanged;
};

}  // namespace game
