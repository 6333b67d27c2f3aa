/*
 * Runs all three upgrades through one shared path over constant Kind records, so the per-stat
 * functions differ only in the record they pass. A press enters Upgrade, which either spends soft
 * currency and goes straight to ApplyStep, or hands RewardedOffer a callback that reaches the same
 * ApplyStep later. ApplyStep stores the new values, refreshes the buttons and raises the record's
 * event. Loaded levels, currency changes and language changes also refresh the buttons, through
 * subscriptions made in OnCreated and dropped in OnDestroyed.
 */
#include "game/progression/upgrades/UpgradeStatsSystem.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/upgrades/UpgradeButton.h"
#include "game/services/analytics/AnalyticsEventSender.h"

#include <cassert>

namespace game {

// A record's address is its identity: StartPrice and ButtonOf compare pointers, so a copied Kind
// would be taken for Coins. Static storage also lets GetFreeUpgradeCall keep a pointer to the
// record in its callback.
const UpgradeStatsSystem::Kind UpgradeStatsSystem::Health{"HealthUpgradeLevel", "HealthBoost", "HealthUpgradePrice",
                                                          "Health", RewardedPlacements::UpgradeHealth,
                                                          EventName::HealthUpgrade};
const UpgradeStatsSystem::Kind UpgradeStatsSystem::Damage{"DamageUpgradeLevel", "DamageBoost", "DamageUpgradePrice",
                                                          "Damage", RewardedPlacements::UpgradeDamage,
                                                          EventName::DamageUpgrade};
const UpgradeStatsSystem::Kind UpgradeStatsSystem::Coins{"CoinUpgradeLevel", "CoinBoost", "CoinUpgradePrice", "Coins",
                                                         RewardedPlacements::UpgradeCoins, EventName::CoinUpgrade};

namespace {

int ReadInt(engine::Preferences& prefs, const char* key, int defaultValue) {
    if (!prefs.HasKey(key)) prefs.SetInt(key, defaultValue);
    return prefs.GetInt(key, defaultValue);
}

float ReadFloat(engine::Preferences& prefs, const char* key, float defaultValue) {
    if (!prefs.HasKey(key)) prefs.SetFloat(key, defaultValue);
    return prefs.GetFloat(key, defaultValue);
}

}  // namespace

int UpgradeStatsSystem::Level(engine::Preferences& prefs, const Kind& kind) { return ReadInt(prefs, kind.LevelKey, 1); }

float UpgradeStatsSystem::Boost(engine::Preferences& prefs, const Kind& kind) {
    return ReadFloat(prefs, kind.BoostKey, 1.0f);
}

// StartPrice matters only while the price key is missing. The first read stores it, so once 300 is
// written a changed start price no longer alters this upgrade.
float UpgradeStatsSystem::Price(const Kind& kind) { return ReadFloat(Prefs(), kind.PriceKey, StartPrice(kind)); }

float UpgradeStatsSystem::StartPrice(const Kind& kind) const {
    if (&kind == &Health) return HealthUpgradeStartPrice;
    if (&kind == &Damage) return DamageUpgradeStartPrice;
    return CoinUpgradeStartPrice;
}

UpgradeButton* UpgradeStatsSystem::ButtonOf(const Kind& kind) const {
    if (&kind == &Health) return _healthUpgradeButton.Get();
    if (&kind == &Damage) return _damageUpgradeButton.Get();
    return _coinUpgradeButton.Get();
}

engine::Preferences& UpgradeStatsSystem::Prefs() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    assert(systems && "UpgradeStatsSystem needs the game's systems for its preferences");
    return systems->Prefs();
}

// Upgrade and ShowUpgradeButtons read the player's level through this pointer, so it has to be set
// before a press or a loaded level reaches them.
void UpgradeStatsSystem::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void UpgradeStatsSystem::SetButtons(UpgradeButton& health, UpgradeButton& damage, UpgradeButton& coin) {
    _healthUpgradeButton = health;
    _damageUpgradeButton = damage;
    _coinUpgradeButton = coin;
}

void UpgradeStatsSystem::OnCreated() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &UpgradeStatsSystem::OnLevelOrCurrencyChanged);
    EventManager::Subscribe(EventName::UpdateCurrency, this, &UpgradeStatsSystem::OnLevelOrCurrencyChanged);
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        engine::Ref<UpgradeStatsSystem> self(this);
        _languageToken = systems->GetLocalization().SubscribeLanguageChanged([self](const std::string&) {
            if (self) self->UpdateUpgradeButtonsUI();
        });
    }
}

void UpgradeStatsSystem::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &UpgradeStatsSystem::OnLevelOrCurrencyChanged);
    EventManager::Unsubscribe(EventName::UpdateCurrency, this, &UpgradeStatsSystem::OnLevelOrCurrencyChanged);
    // The token stays 0 when OnCreated found no game systems, and then there is nothing to
    // unsubscribe.
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageToken) {
        systems->GetLocalization().Unsubscribe(_languageToken);
    }
}

void UpgradeStatsSystem::OnLevelOrCurrencyChanged() {
    UpdateUpgradeButtonsUI();
    ShowUpgradeButtons();
}

void UpgradeStatsSystem::Upgrade(const Kind& kind) {
    // Every press is reported, paid or not.
    AnalyticsEventSender::SendDesignEvent("Upgrade", kind.DesignPart,
                                          static_cast<float>(_gameSaveManager->OverallLevel() + 1));
    // Read once, so the amount compared is the amount spent. A balance equal to the price is
    // enough: 300 coins buy a step priced 300.
    const float price = Price(kind);
    if (_gameSaveManager->GetCurrency(CurrencyType::Soft) >= price) {
        _gameSaveManager->SpendCurrency(CurrencyType::Soft, price);
        ApplyStep(kind);
        return;
    }
    GetFreeUpgradeCall(kind);
}

void UpgradeStatsSystem::GetFreeUpgradeCall(const Kind& kind) {
    engine::Ref<UpgradeStatsSystem> self(this);
    const Kind* which = &kind;
    RewardedOffer::Call(kind.Offer, [self, which] {
        if (self) self->GetFreeUpgrade(*which);
    });
}

void UpgradeStatsSystem::GetFreeUpgrade(const Kind& kind) {
    RewardedOffer::Report(kind.Offer);
    ApplyStep(kind);
}

void UpgradeStatsSystem::ApplyStep(const Kind& kind) {
    // Each value has its own key and is read just before it is raised. From the defaults, one step
    // takes level 1 to 2, boost 1.0 to 1.1 and price 300 to 450; the next price is 675. The event
    // comes last, so its listeners find all three new values stored.
    engine::Preferences& prefs = Prefs();
    prefs.SetInt(kind.LevelKey, Level(prefs, kind) + 1);
    // Single-precision sums and products on the stored values, as the readers see them.
    prefs.SetFloat(kind.BoostKey, Boost(prefs, kind) + kBoostStep);
    prefs.SetFloat(kind.PriceKey, Price(kind) * kPriceFactor);
    UpdateUpgradeButtonsUI();
    EventManager::Raise(kind.Event);
}

void UpgradeStatsSystem::UpdateUpgradeButtonsUI() {
    engine::Preferences& prefs = Prefs();
    for (const Kind* kind : {&Health, &Damage, &Coins}) {
        // An unset button is skipped, so a refresh may come before SetButtons.
        if (UpgradeButton* button = ButtonOf(*kind)) button->UpdateUI(Level(prefs, *kind), Price(*kind));
    }
}

// An OverallLevel of 0 gives 1 > 1 and hides the buttons; 1 gives 2 > 1 and shows them.
void UpgradeStatsSystem::ShowUpgradeButtons() { StateActiveButtonUpgrade(_gameSaveManager->OverallLevel() + 1 > 1); }

void UpgradeStatsSystem::StateActiveButtonUpgrade(bool state) {
    for (const Kind* kind : {&Health, &Damage, &Coins}) {
        if (UpgradeButton* button = ButtonOf(*kind)) button->GetEntity().SetActive(state);
    }
}

}  // namespace game
