/*
 * Records how each level went, as one JSON record per completed level. Events drive it: loading
 * sets up _level, the first start stores the money held, fails and viewed ads are counted, and
 * completion puts a snapshot into _pending. The next load takes that snapshot again and writes it,
 * so what was gained or spent on the screens in between is included; if the run ends first,
 * OnDestroyed writes the one from the win. OnFrame adds what has to be polled, the keys and the
 * chest visits.
 */
#include "game/bot/BalanceRecorder.h"

#include "engine/core/World.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/LevelManager.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/screens/ChestMiniGameScreen.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// A price kept in the preferences, or null while the feature has not written it.
Json StoredPrice(const engine::Preferences& prefs, const char* key) {
    if (!prefs.HasKey(key)) return nullptr;
    return prefs.GetFloat(key);
}

// Counts weapons and skins together; every state other than Lock is owned.
int SkinsOwned(const GameSaveData& data) {
    int owned = 0;
    for (const auto* saves : {&data.WeaponDataSaves, &data.SkinDataSaves}) {
        owned += static_cast<int>(std::count_if(saves->begin(), saves->end(),
                                                [](const SkinDataSave& save) { return save.SkinState != SkinState::Lock; }));
    }
    return owned;
}

// The cheapest piece of furniture not built yet, in blocks, or null when every piece is built.
Json NextMetaPrice(const GameSaveManager& save) {
    std::optional<float> cheapest;
    for (const auto& piece : save.GetMetaConfig().BuildingSettingsArray()) {
        const auto built = std::find_if(save.Data().MetaDataSaves.begin(), save.Data().MetaDataSaves.end(),
                                        [&piece](const MetaDataSave& meta) { return meta.MetaFurnitureId == piece.ID; });
        // A piece without a save entry counts as not built. With a built piece at 30 blocks and
        // unbuilt ones at 50 and 40, the 30 is skipped and the result is 40.
        if (built != save.Data().MetaDataSaves.end() && built->_metaFurnitureState != MetaFurnitureState::NotBuilt) continue;
        cheapest = std::min(cheapest.value_or(std::numeric_limits<float>::max()), piece.PriceInBlocks);
    }
    return cheapest ? Json(*cheapest) : Json(nullptr);
}

}  // namespace

void BalanceRecorder::OnCreated() {
    // The clock lambda captures this, so the recorder must not outlive the component.
    _recorder = std::make_unique<EventRecorder>(kSdkName, engine::DataFolder::Path(),
                                                [this] { return GetWorld().GetTime().RealTime(); });
    // Each subscription here needs its match in OnDestroyed, or the event manager would keep a
    // handler of a destroyed component.
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &BalanceRecorder::OnLevelLoadingCompleted);
    EventManager::Subscribe(EventName::LevelStart, this, &BalanceRecorder::OnLevelStart);
    EventManager::Subscribe(EventName::LevelComplete, this, &BalanceRecorder::OnLevelComplete);
    EventManager::Subscribe(EventName::LevelFail, this, &BalanceRecorder::OnLevelFail);
    EventManager::Subscribe(EventName::AdsViewed, this, &BalanceRecorder::OnAdsViewed);
}

void BalanceRecorder::OnDestroyed() {
    // The run's last level is written as the run ends, as it stood when the level was won.
    if (!_pending.is_null()) Write();
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &BalanceRecorder::OnLevelLoadingCompleted);
    EventManager::Unsubscribe(EventName::LevelStart, this, &BalanceRecorder::OnLevelStart);
    EventManager::Unsubscribe(EventName::LevelComplete, this, &BalanceRecorder::OnLevelComplete);
    EventManager::Unsubscribe(EventName::LevelFail, this, &BalanceRecorder::OnLevelFail);
    EventManager::Unsubscribe(EventName::AdsViewed, this, &BalanceRecorder::OnAdsViewed);
}

// Succeeds without the facade, which only the chest count uses and OnFrame tests for null. The
// save and level managers are required, and the callers use them unchecked after a true result.
bool BalanceRecorder::FindServices() {
    const engine::World& world = GetWorld();
    if (!_save) _save = world.FindFirstOfType<GameSaveManager>(true);
    if (!_levels) _levels = world.FindFirstOfType<LevelManager>(true);
    if (!_facade) _facade = world.FindFirstOfType<UIFacade>(true);
    return _save && _levels;
}

void BalanceRecorder::OnFrame() {
    if (!FindServices()) return;
    // Keys are counted as they come: the chests spend them before the next level loads.
    const int keys = _save->GetKeysCount();
    // Only rises count, as a fall means keys were spent: going 1, 2, 0, 1 adds 2. Before the
    // level's first start nothing is added, but _lastKeys still follows the count.
    if (keys > _lastKeys && _level.StartTime >= 0.0) _level.KeysEarned += keys - _lastKeys;
    _lastKeys = keys;
    const ChestMiniGameScreen* chests = _facade ? _facade->GetChestMiniGameScreen() : nullptr;
    const bool open = chests && chests->Opened();
    // Counts the change from closed to open, not the frames it stays open. The total is for the
    // whole run, as it is not part of _level.
    if (open && !_chestOpen) ++_chestVisits;
    _chestOpen = open;
}

void BalanceRecorder::OnLevelLoadingCompleted() {
    if (!FindServices()) return;
    // Must come before _level is replaced below, since the snapshot reads the finished level's
    // numbers from it.
    if (_level.Completed) {
        _pending = Snapshot();
        Write();
    }
    // A level loaded again after a death keeps its count of deaths.
    const int number = _save->OverallLevel() + 1;
    // Numbers start at 1, so an overall level of 4 gives 5. The same number without a completion
    // is another try, which keeps its start time and starting money as well.
    if (number != _level.Number || _level.Completed) {
        _level = Level{};
        _level.Number = number;
    }
    _level.Name = _levels->GetCurrentLevel();
    _level.Type = std::string(ToString(_levels->GetLevelType(_save->OverallLevel())));
    // Sets a new baseline, so keys that changed during loading are not taken as earned.
    _lastKeys = _save->GetKeysCount();
}

void BalanceRecorder::OnLevelStart() {
    if (!FindServices()) return;
    // Any start after a fail counts, whether or not the level was loaded again in between.
    if (_level.Failed) ++_level.Revives;
    _level.Failed = false;
    // Later starts keep the first one's time and money, so the figures cover all tries of the
    // level.
    if (_level.StartTime >= 0.0) return;
    _level.StartTime = GetWorld().GetTime().RealTime();
    _level.CoinsAtStart = _save->GetCurrency(CurrencyType::Soft);
    _level.BlocksAtStart = _save->GetCurrency(CurrencyType::Hard);
}

void BalanceRecorder::OnLevelFail() {
    ++_level.Deaths;
    _level.Failed = true;
}

void BalanceRecorder::OnAdsViewed() {
    // StartTime stays set until the next level is loaded, so videos watched on the screens after
    // the win still count for this level.
    if (_level.StartTime >= 0.0) ++_level.Rewarded;
}

void BalanceRecorder::OnLevelComplete() {
    _level.Completed = true;
    // A negative StartTime means no start was seen, and the time then runs from 0. A start at 12 s
    // and a win at 47 s give 35.
    _level.ClearTime = GetWorld().GetTime().RealTime() - std::max(0.0, _level.StartTime);
    // The check on the maximum avoids a division by zero; without a hero HealthLeft keeps its
    // former value.
    if (const auto* hero = GetWorld().FindFirstOfType<PlayerHealthController>(true); hero && hero->MaxHealth() > 0.0f) {
        _level.HealthLeft = hero->CurrentHealth() / hero->MaxHealth();
    }
    if (FindServices()) _pending = Snapshot();
}

// Null marks that nothing is waiting, which keeps OnDestroyed from writing the same record twice.
void BalanceRecorder::Write() {
    _recorder->Record(_pending);
    _recorder->ClearMemory();
    _pending = nullptr;
}

// Needs a found save manager, so callers run FindServices first. The earned amounts are net
// changes since the first start: 100 coins at the start, 80 gained and 50 spent give 30.
nlohmann::ordered_json BalanceRecorder::Snapshot() {
    engine::Preferences* prefs = GameSystems::Of(GetWorld()) ? &GameSystems::Of(GetWorld())->Prefs() : nullptr;
    const double coins = _save->GetCurrency(CurrencyType::Soft);
    const double blocks = _save->GetCurrency(CurrencyType::Hard);
    Json record{{"event", "level"},
                {"level", _level.Number},
                {"name", _level.Name},
                {"type", _level.Type},
                {"clear_seconds", _level.ClearTime},
                {"deaths", _level.Deaths},
                {"revives", _level.Revives},
                {"health_left", _level.HealthLeft},
                {"rewarded_videos", _level.Rewarded},
                {"coins_earned", coins - _level.CoinsAtStart},
                {"blocks_earned", blocks - _level.BlocksAtStart},
                {"keys_earned", _level.KeysEarned},
                {"coins", coins},
                {"blocks", blocks},
                {"skins_owned", SkinsOwned(_save->Data())},
                {"chest_visits", _chestVisits},
                {"next_meta_price", NextMetaPrice(*_save)}};
    // Without GameSystems the record simply lacks these fields. An upgrade never stored reads as
    // level 1, while its price is null until one has been written.
    if (prefs) {
        record["upgrade_levels"] = {{"health", prefs->GetInt("HealthUpgradeLevel", 1)},
                                    {"damage", prefs->GetInt("DamageUpgradeLevel", 1)},
                                    {"coins", prefs->GetInt("CoinUpgradeLevel", 1)}};
        record["next_upgrade_prices"] = {{"health", StoredPrice(*prefs, "HealthUpgradePrice")},
                                         {"damage", StoredPrice(*prefs, "DamageUpgradePrice")},
                                         {"coins", StoredPrice(*prefs, "CoinUpgradePrice")}};
        record["next_skin_price"] = StoredPrice(*prefs, "UnlockRandomSkinPrice");
        record["income_per_minute"] = prefs->GetFloat("IncomePerMinute", 0.0f);
    }
    return record;
}

}  // namespace game
