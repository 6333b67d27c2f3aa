/*
 * Holds the player's progress in memory and writes it to disk as one record. Ordinary changes edit
 * the record and mark it dirty through Save; Flush then writes it from OnFrame at a limited rate,
 * or at once on a level end, pause, quit or destruction. Purchases and codes take another path:
 * they build a changed copy, write it, and adopt it only if the write succeeded. Construct has to
 * run before OnCreated, because completing the loaded skin lists needs the shop.
 */
#include "game/persistence/GameSaveManager.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "game/base/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/persistence/SerializationManager.h"
#include "game/progression/shop/ShopService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// Saved entries keep their state and place, and missing ones are added at the end in catalogue
// order. The search also covers entries added in this call, so an id repeated in the catalogue
// gets one entry.
void AppendMissingSkins(std::vector<SkinDataSave>& saves, const std::vector<SkinData>& catalogue) {
    // Read before the loop, since the first append makes the list non-empty; skin 0 would
    // otherwise start locked whenever it is not first in the catalogue.
    const bool newGame = saves.empty();
    for (const SkinData& skin : catalogue) {
        const bool saved = std::any_of(saves.begin(), saves.end(),
                                       [&skin](const SkinDataSave& save) { return save.SkinID == skin.ID; });
        if (saved) continue;
        // A new game starts with skin 0 in use; skins added to a later catalogue start locked.
        saves.emplace_back(skin.ID, newGame && skin.ID == 0 ? SkinState::Use : SkinState::Lock);
    }
}

}  // namespace

GameSaveManager::GameSaveManager() : GameSaveManager(MetaConfig::Load()) {}

GameSaveManager::GameSaveManager(MetaConfig metaConfig) : _metaConfig(std::move(metaConfig)) {}

void GameSaveManager::Construct(LevelManager& levelManager, ShopService& shopService) {
    _levelManager = &levelManager;
    _shopService = &shopService;
}

void GameSaveManager::OnCreated() {
    _gameSaveData = SerializationManager::LoadGameData();
    StoreDataSaveInit();
    EventManager::Subscribe(EventName::LevelComplete, this, &GameSaveManager::OnLevelEnded);
    EventManager::Subscribe(EventName::LevelFail, this, &GameSaveManager::OnLevelEnded);
}

void GameSaveManager::OnFrame() {
    if (!_dirty) return;
    const double now = GetTime().RealTime();
    // Without an earlier timed write the first dirty frame writes immediately; after that, changes
    // gather until the interval has passed.
    if (_lastWriteTime && now - *_lastWriteTime < kWriteIntervalSeconds) return;
    // Stamped before the attempt, whatever its result, so a failing disk is retried once per
    // interval and not on each frame.
    _lastWriteTime = now;
    Flush();
}

void GameSaveManager::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void GameSaveManager::OnApplicationQuit() { Flush(); }

void GameSaveManager::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelComplete, this, &GameSaveManager::OnLevelEnded);
    EventManager::Unsubscribe(EventName::LevelFail, this, &GameSaveManager::OnLevelEnded);
    Flush();
}

void GameSaveManager::OnLevelEnded() { Flush(); }

// True means nothing is left to write, including when nothing was pending. After a failure the
// record stays dirty, so a later frame or event tries again.
bool GameSaveManager::Flush() {
    if (!_dirty) return true;
    if (!Write(_gameSaveData)) return false;
    _dirty = false;
    return true;
}

// Takes the record as a parameter so that a candidate copy can be written before it becomes the
// live one. Only the first failure leaves a message to tell; repeated ones during the retries stay
// quiet.
bool GameSaveManager::Write(const GameSaveData& record) {
    std::string error;
    if (SerializationManager::SaveGameData(record, error)) return true;
    if (!_failureSeen) _failureToTell = error;
    _failureSeen = true;
    return false;
}

// Hands the message over once: the exchange empties it, so the next call returns nothing.
std::optional<std::string> GameSaveManager::TakeFailureToTell() { return std::exchange(_failureToTell, std::nullopt); }

// Brings a loaded or fresh record in line with the shop and the furniture configuration. It does
// not mark the record dirty, so these additions reach the file along with the next change.
void GameSaveManager::StoreDataSaveInit() {
    if (!_shopService) throw engine::ConfigurationError("GameSaveManager was created without a ShopService");
    AppendMissingSkins(_gameSaveData.WeaponDataSaves, _shopService->WeaponDataForSave());
    AppendMissingSkins(_gameSaveData.SkinDataSaves, _shopService->SkinDataForSave());

    // One record per furniture id; a change in the set of pieces starts the meta rooms over.
    std::vector<int> ids;
    for (const MetaConfig::BuildingSettings& piece : _metaConfig.BuildingSettingsArray()) {
        // Several settings may share a furniture id; the first occurrence fixes its place in the
        // list.
        if (std::find(ids.begin(), ids.end(), piece.ID) == ids.end()) ids.push_back(piece.ID);
    }
    std::vector<int> saved;
    for (const MetaDataSave& meta : _gameSaveData.MetaDataSaves) saved.push_back(meta.MetaFurnitureId);
    // The comparison includes order: saved ids 1, 2 against configured 2, 1 also count as a change
    // and set the pieces back to NotBuilt.
    if (saved == ids) return;
    _gameSaveData.MetaDataSaves.clear();
    for (int id : ids) _gameSaveData.MetaDataSaves.emplace_back(id, MetaFurnitureState::NotBuilt);
}

void GameSaveManager::Save() { _dirty = true; }

CurrencyData* GameSaveManager::FindCurrency(CurrencyType currencyType) {
    for (CurrencyData& currency : _gameSaveData.Currencies) {
        if (currency.CurrencyType == currencyType) return &currency;
    }
    return nullptr;
}

// Adds delta to an existing balance, or opens the entry with amountWhenNew. Returns the resulting
// balance, which is the old one if the change is refused.
double GameSaveManager::ChangeCurrency(CurrencyType currencyType, double delta, double amountWhenNew) {
    CurrencyData* existing = FindCurrency(currencyType);
    const double balance = existing ? existing->Amount + delta : amountWhenNew;
    // Checked before anything is stored, so a NaN or an overflow to infinity cannot replace a good
    // balance.
    if (!std::isfinite(delta) || !std::isfinite(balance)) {
        engine::Log::Error("Refused to change currency {} by {}: the balance would not be a finite number",
                           static_cast<int>(currencyType), delta);
        return existing ? existing->Amount : 0.0;
    }
    if (existing) {
        *existing = CurrencyData(currencyType, balance);
    } else {
        _gameSaveData.Currencies.emplace_back(currencyType, balance);
    }
    Save();
    return balance;
}

// The three events are raised for soft and hard currency alike, and after a refused change too, so
// listeners should read the balance and not infer a gain from the event.
double GameSaveManager::AddCurrency(CurrencyType currencyType, double amount) {
    if (currencyType == CurrencyType::IAP) return 0.0;
    const double balance = ChangeCurrency(currencyType, amount, amount);
    EventManager::Raise(EventName::UpdateCurrency);
    EventManager::Raise(EventName::BlocksCollected);
    EventManager::Raise(EventName::CoinsCollected);
    return balance;
}

double GameSaveManager::SpendCurrency(CurrencyType currencyType, double amount) {
    if (currencyType == CurrencyType::IAP) return 0.0;
    // Funds are not checked here: spending 30 from 20 leaves -10, and spending 30 of a currency
    // without an entry opens it at -30.
    const double balance = ChangeCurrency(currencyType, -amount, -std::abs(amount));
    EventManager::Raise(EventName::UpdateCurrency);
    return balance;
}

double GameSaveManager::GetCurrency(CurrencyType currencyType) {
    if (currencyType == CurrencyType::IAP) return 0.0;
    const CurrencyData* existing = FindCurrency(currencyType);
    if (!existing) {
        // Kept in memory only; it reaches the file with the next write.
        _gameSaveData.Currencies.emplace_back(currencyType, 0.0);
        return 0.0;
    }
    // Whole units only: 12.7 reads as 12. Narrowing to float first lets a sum just short of a
    // whole number, such as 2.9999999999, count as 3.
    return std::floor(static_cast<float>(existing->Amount));
}

int GameSaveManager::IncreaseKeysCount() {
    // Stops at three keys; a further key changes nothing and causes no write.
    if (_gameSaveData.KeysForChests <= 2) {
        ++_gameSaveData.KeysForChests;
        Save();
    }
    engine::Log::Debug("GameSaveData.KeysForChests: {}", _gameSaveData.KeysForChests);
    return _gameSaveData.KeysForChests;
}

int GameSaveManager::DecreaseKeysCount() {
    _gameSaveData.KeysForChests = std::max(_gameSaveData.KeysForChests - 1, 0);
    Save();
    engine::Log::Debug("GameSaveData.KeysForChests: {}", _gameSaveData.KeysForChests);
    return _gameSaveData.KeysForChests;
}

int GameSaveManager::GetKeysCount() const {
    engine::Log::Debug("GameSaveData.KeysForChests: {}", _gameSaveData.KeysForChests);
    return _gameSaveData.KeysForChests;
}

// Returns the live list, so changes made through the reference are changes to the record and need
// a Save to reach the file.
std::vector<SkinDataSave>& GameSaveManager::GetDataSaveByType(SkinType skinType) {
    switch (skinType) {
        case SkinType::Weapon: return _gameSaveData.WeaponDataSaves;
        case SkinType::Skin: return _gameSaveData.SkinDataSaves;
    }
    throw std::invalid_argument("skinType");
}

const std::vector<SkinDataSave>& GameSaveManager::GetDataSaveByType(SkinType skinType) const {
    // Shares the switch of the non-const overload. Dropping const is harmless here because that
    // overload modifies nothing and the result is const again.
    return const_cast<GameSaveManager*>(this)->GetDataSaveByType(skinType);
}

int& GameSaveManager::GetIDByType(SkinType skinType) {
    switch (skinType) {
        case SkinType::Weapon: return _gameSaveData.CurrentWeaponID;
        case SkinType::Skin: return _gameSaveData.CurrentSkinID;
    }
    throw std::invalid_argument("skinType");
}

void GameSaveManager::CallProperUpdateEventByType(SkinType skinType) {
    switch (skinType) {
        case SkinType::Weapon: EventManager::Raise(EventName::UpdateWeaponSkin); return;
        case SkinType::Skin: EventManager::Raise(EventName::UpdateBodyFormSkin); return;
    }
    throw std::invalid_argument("skinType");
}

void GameSaveManager::UnlockAllSkins() {
    for (auto* saves : {&_gameSaveData.WeaponDataSaves, &_gameSaveData.SkinDataSaves}) {
        for (SkinDataSave& save : *saves) {
            // The skin in use keeps its state; setting it to Unlock would leave its list without
            // an equipped entry.
            if (save.SkinState != SkinState::Use) save.SetState(SkinState::Unlock);
        }
    }
    Save();
}

bool GameSaveManager::HasGrantedPurchase(const std::string& transactionId) const {
    const auto& granted = _gameSaveData.GrantedPurchases;
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

bool GameSaveManager::HasRedeemedCode(const std::string& code) const {
    const auto& redeemed = _gameSaveData.RedeemedCodes;
    return std::find(redeemed.begin(), redeemed.end(), code) != redeemed.end();
}

// Pays a code and remembers it in a single write. False means an empty code, one already redeemed,
// or a failed write.
bool GameSaveManager::RedeemCode(const std::string& code, const std::vector<CurrencyData>& rewards) {
    if (code.empty() || HasRedeemedCode(code)) return false;
    // The live record stays untouched until the write succeeds, so after a failure the code is
    // neither paid nor used up and can be tried again.
    GameSaveData redeemed = _gameSaveData;
    redeemed.RedeemedCodes.push_back(code);
    for (const CurrencyData& reward : rewards) {
        // An unusable reward is skipped on its own; the others are still paid and the code still
        // counts as redeemed.
        if (reward.CurrencyType == CurrencyType::IAP || !std::isfinite(reward.Amount) || reward.Amount <= 0.0) continue;
        auto balance = std::find_if(redeemed.Currencies.begin(), redeemed.Currencies.end(),
                                    [&reward](const CurrencyData& c) { return c.CurrencyType == reward.CurrencyType; });
        // The search runs on the copy for each reward, so two rewards of one currency add up: 50
        // and 25 on a new entry give 75.
        if (balance == redeemed.Currencies.end()) {
            redeemed.Currencies.push_back(reward);
        } else {
            *balance = CurrencyData(reward.CurrencyType, balance->Amount + reward.Amount);
        }
    }
    if (!Write(redeemed)) return false;
    _gameSaveData = std::move(redeemed);
    // The copy began as the live record with its pending changes, so they are now on disk as well.
    _dirty = false;
    EventManager::Raise(EventName::UpdateCurrency);
    return true;
}

// Stores the transaction id together with what it bought, so a crash cannot separate the two. It
// does not look the id up itself; HasGrantedPurchase answers that beforehand. An empty id is
// granted without being recorded.
bool GameSaveManager::GrantPurchase(const std::string& transactionId, double softCurrency, bool unlockAllSkins) {
    GameSaveData granted = _gameSaveData;
    if (!transactionId.empty()) granted.GrantedPurchases.push_back(transactionId);
    if (softCurrency > 0.0) {
        auto coins = std::find_if(granted.Currencies.begin(), granted.Currencies.end(),
                                  [](const CurrencyData& c) { return c.CurrencyType == CurrencyType::Soft; });
        if (coins == granted.Currencies.end()) {
            granted.Currencies.emplace_back(CurrencyType::Soft, softCurrency);
        } else {
            *coins = CurrencyData(CurrencyType::Soft, coins->Amount + softCurrency);
        }
    }
    if (unlockAllSkins) {
        for (auto* saves : {&granted.WeaponDataSaves, &granted.SkinDataSaves}) {
            for (SkinDataSave& save : *saves) {
                if (save.SkinState != SkinState::Use) save.SetState(SkinState::Unlock);
            }
        }
    }
    // On failure the live record has neither the goods nor the id, so the same transaction can be
    // granted later.
    if (!Write(granted)) return false;
    // The write took every pending change along.
    _gameSaveData = std::move(granted);
    _dirty = false;
    if (softCurrency > 0.0) EventManager::Raise(EventName::UpdateCurrency);
    return true;
}

std::optional<SkinDataSave> GameSaveManager::GetSkinDataSaveByID(int id, SkinType skinType) const {
    for (const SkinDataSave& save : GetDataSaveByType(skinType)) {
        if (save.SkinID == id) return save;
    }
    return std::nullopt;
}

// Moves the Use state from the current skin to the given one and marks the record dirty. From skin
// 0 to a locked skin 2, 0 becomes Unlock, 2 becomes Use, the current id becomes 2 and the buy
// event follows. Returns false if the id is already current.
bool GameSaveManager::EquipSkin(int id, SkinType skinType) {
    std::vector<SkinDataSave>& saves = GetDataSaveByType(skinType);
    int& currentId = GetIDByType(skinType);
    if (id == currentId) return false;
    bool wasLocked = false;
    for (SkinDataSave& save : saves) {
        if (save.SkinID != id) continue;
        // Has to be read before the state is overwritten below, since it decides whether the buy
        // event is raised.
        wasLocked = wasLocked || save.SkinState == SkinState::Lock;
        for (SkinDataSave& current : saves) {
            // The old skin is released before the new one is marked, while currentId, a reference
            // into the record, still holds the old id.
            if (current.SkinID == currentId) current.SetState(SkinState::Unlock);
        }
        save.SetState(SkinState::Use);
        currentId = id;
    }
    Save();
    if (wasLocked) EventManager::Raise(skinType == SkinType::Skin ? EventName::BuyNewBody : EventName::BuyNewWeapon);
    return true;
}

void GameSaveManager::UseSkin(int id, SkinType skinType) {
    if (EquipSkin(id, skinType)) CallProperUpdateEventByType(skinType);
}

void GameSaveManager::UseSkinWithoutUpdate(int id, SkinType skinType) { EquipSkin(id, skinType); }

// Shows a skin for the length of one update event, then restores the state and current id. Save is
// not called, so trying on does not schedule a write by itself.
void GameSaveManager::TryOnSkin(int id, SkinType skinType) {
    std::vector<SkinDataSave>& saves = GetDataSaveByType(skinType);
    auto tried = std::find_if(saves.begin(), saves.end(), [id](const SkinDataSave& save) { return save.SkinID == id; });
    if (tried == saves.end()) {
        engine::Log::Warning("Cannot try on skin {} of type {}: there is no such skin", id, static_cast<int>(skinType));
        return;
    }
    int& currentId = GetIDByType(skinType);
    const SkinState previousState = tried->SkinState;
    const int previousId = currentId;
    // An index is kept because a listener may change the list during the event, which could
    // invalidate the iterator.
    const size_t index = static_cast<size_t>(tried - saves.begin());
    tried->SetState(SkinState::Use);
    currentId = id;
    // The listeners show the skin now; the player model keeps it until the next update event.
    CallProperUpdateEventByType(skinType);
    // Fetched again and checked against its size after the listeners have run, for the same
    // reason.
    std::vector<SkinDataSave>& after = GetDataSaveByType(skinType);
    if (index < after.size()) after[index].SetState(previousState);
    GetIDByType(skinType) = previousId;
}

std::vector<SkinDataSave> GameSaveManager::GetLockedSkins(SkinType skinType) const {
    // An unknown type gives an empty list here, where GetDataSaveByType would throw.
    if (skinType != SkinType::Weapon && skinType != SkinType::Skin) return {};
    const std::vector<SkinData>& shop = _shopService->GetSkinDataByType(skinType);
    const std::vector<SkinDataSave>& saves = GetDataSaveByType(skinType);
    std::vector<SkinDataSave> locked;
    // The save list and the shop list are in the same order.
    for (size_t i = 0; i < shop.size() && i < saves.size(); ++i) {
        if (saves[i].SkinState == SkinState::Lock) locked.push_back(saves[i]);
    }
    return locked;
}

// Returns a copy, so changes go through SetMetaBuildingState. Unlike GetSkinDataSaveByID, an
// unknown id throws.
MetaDataSave GameSaveManager::GetMetaDataSaveByID(int metaBuildingID) const {
    for (const MetaDataSave& meta : _gameSaveData.MetaDataSaves) {
        if (meta.MetaFurnitureId == metaBuildingID) return meta;
    }
    throw std::invalid_argument(fmt::format("metaBuildingID: no furniture piece {} in the save", metaBuildingID));
}

void GameSaveManager::SetMetaBuildingState(int metaBuildingID, MetaFurnitureState state) {
    for (MetaDataSave& meta : _gameSaveData.MetaDataSaves) {
        if (meta.MetaFurnitureId == metaBuildingID) meta.SetMetaFurnitureState(state);
    }
    Save();
}

void GameSaveManager::SetDailyRewardClaim(const std::string& day, int streak) {
    _gameSaveData.DailyRewardLastClaim = day;
    _gameSaveData.DailyRewardStreak = std::max(streak, 0);
    Save();
    // Written without waiting for the interval, so closing the app right after a claim does not
    // bring the earlier claim day back.
    Flush();
}

void GameSaveManager::SetQuests(const std::string& day, std::vector<QuestDataSave> quests) {
    _gameSaveData.QuestsDay = day;
    _gameSaveData.Quests = std::move(quests);
    Save();
}

// An index past the end is ignored and negative progress is stored as 0. Progress can change
// often, so it waits for the timed write, while a claim is flushed at once.
void GameSaveManager::SetQuestProgress(size_t index, int progress) {
    if (index >= _gameSaveData.Quests.size()) return;
    _gameSaveData.Quests[index].Progress = std::max(progress, 0);
    Save();
}

void GameSaveManager::SetQuestClaimed(size_t index) {
    if (index >= _gameSaveData.Quests.size()) return;
    _gameSaveData.Quests[index].Claimed = true;
    Save();
    Flush();
}

// With 3 tutorial and 5 starting levels, OverallLevel 2 gives indices 2 and -1, and OverallLevel 4
// gives 3 and 1. Without a level manager both counts are 0. Has to run after each change of
// OverallLevel, as both indices derive from it.
void GameSaveManager::UpdateLevelIndices() {
    const int tutorialCount = _levelManager ? _levelManager->TutorialLevelCount() : 0;
    const int startingCount = _levelManager ? _levelManager->StartingLevelCount() : 0;
    _gameSaveData.TutorialLevel = std::min(_gameSaveData.OverallLevel, tutorialCount);
    _gameSaveData.StartingLevel = std::min(_gameSaveData.OverallLevel - tutorialCount, startingCount);
}

void GameSaveManager::IncreaseLevel() {
    ++_gameSaveData.OverallLevel;
    UpdateLevelIndices();
    Save();
    // The step to the next level ends the completed one: it reaches the disk at once.
    Flush();
}

void GameSaveManager::DecreaseLevel() {
    // Stays at 0 when no level has been completed. The step back is left to the next timed write
    // or flush.
    _gameSaveData.OverallLevel = std::max(_gameSaveData.OverallLevel - 1, 0);
    UpdateLevelIndices();
    Save();
}

void GameSaveManager::Reset() {
    // Moved out first, because assigning the fresh record would erase them.
    std::vector<std::string> redeemedCodes = std::move(_gameSaveData.RedeemedCodes);
    _gameSaveData = GameSaveData{};
    _gameSaveData.RedeemedCodes = std::move(redeemedCodes);
    // The fresh record has empty skin lists, so this fills them as for a new game, with skin 0 in
    // use where the catalogue has one.
    StoreDataSaveInit();
    Save();
    Flush();
}

}  // namespace game
