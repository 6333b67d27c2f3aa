#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/GameSaveData.h"
#include "game/persistence/SkinType.h"
#include "game/progression/meta/MetaConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class LevelManager;
class ShopService;

// Owns the player's progress for the whole run and is the only writer of the save file. Every
// operation that changes progress marks the record changed, then raises the bus events that keep
// the screens and the player model in step. Others read the record through Data() and change it
// only through these operations.
//
// Writes are coalesced: a changed record is written at most once per second of real time, and at
// once by Flush(), which runs at a level's end, on pause, on quit and when the manager goes away
// (callers finishing a purchase flush first). A killed game loses about a second at most. A write
// that fails keeps the record changed, so it is tried again a second later; the first failure of a
// session is kept for the player to be told (FailureToTell).
class GameSaveManager : public engine::Component {
public:
    static constexpr double kWriteIntervalSeconds = 1.0;

    // Reads the furniture list from content/meta/MetaConfig.json; throws engine::ContentError when
    // that file is malformed.
    GameSaveManager();
    explicit GameSaveManager(MetaConfig metaConfig);

    void Construct(LevelManager& levelManager, ShopService& shopService);
    // Loads the save file and adds the entries a new game or a changed catalogue needs
    // (they reach the file with the next write).
    void OnCreated() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroyed() override;

    // Writes the record now if it changed since the last write. False when that write failed.
    bool Flush();
    bool HasUnsavedChanges() const { return _dirty; }
    // The reason of the session's first failed write, once: later calls return nothing.
    std::optional<std::string> TakeFailureToTell();

    const GameSaveData& Data() const { return _gameSaveData; }
    int OverallLevel() const { return _gameSaveData.OverallLevel; }
    const MetaConfig& GetMetaConfig() const { return _metaConfig; }

    // Currencies. IAP is never stored: these return 0 for it and change nothing. Amounts that are
    // not finite numbers are refused (logged) and leave the balance as it was.
    double AddCurrency(CurrencyType currencyType, double amount);
    // Does not check the balance: callers test GetCurrency first; a balance may go below zero.
    double SpendCurrency(CurrencyType currencyType, double amount);
    // The balance in single precision, rounded down to a whole number.
    double GetCurrency(CurrencyType currencyType);

    // Chest keys: at most 3 are held; a fourth is lost.
    int IncreaseKeysCount();
    int DecreaseKeysCount();
    int GetKeysCount() const;

    void UnlockAllSkins();

    // Store purchases: the coins and skins of one transaction and its id, in one write, so that a
    // crash leaves either none of it or all of it. False when the write failed (nothing is kept).
    bool GrantPurchase(const std::string& transactionId, double softCurrency, bool unlockAllSkins);
    bool HasGrantedPurchase(const std::string& transactionId) const;
    // An influencer code's currencies and the code itself in one write, so a code pays once whatever
    // happens. False when the code was paid before or the write failed (nothing is kept).
    bool RedeemCode(const std::string& code, const std::vector<CurrencyData>& rewards);
    bool HasRedeemedCode(const std::string& code) const;
    std::optional<SkinDataSave> GetSkinDataSaveByID(int id, SkinType skinType) const;
    // Equips the skin (unlocking it when locked); raises the buy event for a locked skin, then the
    // type's update event. Nothing happens for the skin already in use.
    void UseSkin(int id, SkinType skinType);
    // UseSkin without the update event.
    void UseSkinWithoutUpdate(int id, SkinType skinType);
    // Shows the skin through the type's update event without changing or writing anything.
    void TryOnSkin(int id, SkinType skinType);
    // The locked entries among the skins the shop offers, in shop order.
    std::vector<SkinDataSave> GetLockedSkins(SkinType skinType) const;

    // Throws std::invalid_argument when no piece has the id.
    MetaDataSave GetMetaDataSaveByID(int metaBuildingID) const;
    void SetMetaBuildingState(int metaBuildingID, MetaFurnitureState state);

    // The daily reward claimed on `day` (a local calendar day, "2026-03-07") as day `streak` of its
    // calendar. Written at once, with whatever the claim paid before it.
    void SetDailyRewardClaim(const std::string& day, int streak);
    // The quests drawn for `day`, replacing the earlier day's.
    void SetQuests(const std::string& day, std::vector<QuestDataSave> quests);
    // Quest `index` of the day's list; an index past the list changes nothing.
    void SetQuestProgress(size_t index, int progress);
    // Written at once, with the reward paid before it.
    void SetQuestClaimed(size_t index);

    void IncreaseLevel();
    void DecreaseLevel();
    // A new game, written at once.
    void Reset();

private:
    void StoreDataSaveInit();
    // Another SkinType value than Weapon and Skin is an std::invalid_argument named "skinType".
    std::vector<SkinDataSave>& GetDataSaveByType(SkinType skinType);
    const std::vector<SkinDataSave>& GetDataSaveByType(SkinType skinType) const;
    int& GetIDByType(SkinType skinType);
    void CallProperUpdateEventByType(SkinType skinType);
    // The shared steps of UseSkin and UseSkinWithoutUpdate; false when the skin already was in use.
    bool EquipSkin(int id, SkinType skinType);
    CurrencyData* FindCurrency(CurrencyType currencyType);
    double ChangeCurrency(CurrencyType currencyType, double delta, double amountWhenNew);
    void UpdateLevelIndices();
    // Marks the record changed; the write follows within kWriteIntervalSeconds.
    void Save();
    // Writes the record now; a failure is kept for the player to be told (the first of the session).
    bool Write(const GameSaveData& record);
    void OnLevelEnded();

    MetaConfig _metaConfig;
    engine::Ref<LevelManager> _levelManager;
    engine::Ref<ShopService> _shopService;
    GameSaveData _gameSaveData;
    bool _dirty = false;
    std::optional<double> _lastWriteTime;  // real seconds
    bool _failureSeen = false;
    std::optional<std::string> _failureToTell;
};

}  // namespace game
