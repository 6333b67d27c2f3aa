#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "game/base/EventName.h"
#include "game/progression/rewards/RewardedOffer.h"

namespace engine {
class Preferences;
}

namespace game {

class GameSaveManager;
class UpgradeButton;

// The three stat upgrades of the main menu, bought with coins: health, damage and coin income. Each
// step raises the upgrade's level, adds 0.1 to the multiplier the fight reads and makes the next
// step 1.5 times dearer. A player who cannot pay gets the step for a rewarded video instead.
//
// The state lives in the preferences. The levels and boosts are static reads over them, so the
// fight reads them with no instance; the prices are the instance's because their defaults are its
// start prices. A read of a missing key writes the default first.
class UpgradeStatsSystem : public engine::Component {
public:
    static constexpr float kDefaultStartPrice = 300.0f;
    static constexpr float kBoostStep = 0.1f;
    static constexpr float kPriceFactor = 1.5f;

    // What tells one upgrade from another: its preference keys, its offer, its analytics part and
    // the event raised after each step.
    struct Kind {
        const char* LevelKey;
        const char* BoostKey;
        const char* PriceKey;
        const char* DesignPart;
        RewardedPlacement Offer;
        EventName Event;
    };
    static const Kind Health;
    static const Kind Damage;
    static const Kind Coins;

    static int HealthUpgradeLevel(engine::Preferences& prefs) { return Level(prefs, Health); }
    static int DamageUpgradeLevel(engine::Preferences& prefs) { return Level(prefs, Damage); }
    static int CoinUpgradeLevel(engine::Preferences& prefs) { return Level(prefs, Coins); }
    static float HealthBoost(engine::Preferences& prefs) { return Boost(prefs, Health); }
    static float DamageBoost(engine::Preferences& prefs) { return Boost(prefs, Damage); }
    static float CoinBoost(engine::Preferences& prefs) { return Boost(prefs, Coins); }
    static int Level(engine::Preferences& prefs, const Kind& kind);
    static float Boost(engine::Preferences& prefs, const Kind& kind);

    // Authored start prices.
    float HealthUpgradeStartPrice = kDefaultStartPrice;
    float DamageUpgradeStartPrice = kDefaultStartPrice;
    float CoinUpgradeStartPrice = kDefaultStartPrice;

    float HealthUpgradePrice() { return Price(Health); }
    float DamageUpgradePrice() { return Price(Damage); }
    float CoinUpgradePrice() { return Price(Coins); }
    float Price(const Kind& kind);

    void Construct(GameSaveManager& gameSaveManager);
    void SetButtons(UpgradeButton& health, UpgradeButton& damage, UpgradeButton& coin);
    void OnCreated() override;
    void OnDestroyed() override;

    // The buttons' handlers: pay with coins when the balance reaches the price, else offer the video.
    void UpgradeHealth() { Upgrade(Health); }
    void UpgradeDamage() { Upgrade(Damage); }
    void UpgradeCoin() { Upgrade(Coins); }
    void GetFreeUpgradeHealthCall() { GetFreeUpgradeCall(Health); }
    void GetFreeUpgradeDamageCall() { GetFreeUpgradeCall(Damage); }
    void GetFreeUpgradeCoinCall() { GetFreeUpgradeCall(Coins); }
    // The videos' callbacks: one step without spending.
    void GetFreeUpgradeHealth() { GetFreeUpgrade(Health); }
    void GetFreeUpgradeDamage() { GetFreeUpgrade(Damage); }
    void GetFreeUpgradeCoin() { GetFreeUpgrade(Coins); }

    void UpdateUpgradeButtonsUI();
    // Shown from the second level on.
    void ShowUpgradeButtons();
    void StateActiveButtonUpgrade(bool state);

private:
    engine::Preferences& Prefs() const;
    float StartPrice(const Kind& kind) const;
    UpgradeButton* ButtonOf(const Kind& kind) const;
    void Upgrade(const Kind& kind);
    void GetFreeUpgradeCall(const Kind& kind);
    void GetFreeUpgrade(const Kind& kind);
    void ApplyStep(const Kind& kind);
    void OnLevelOrCurrencyChanged();

    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<UpgradeButton> _healthUpgradeButton;
    engine::Ref<UpgradeButton> _damageUpgradeButton;
    engine::Ref<UpgradeButton> _coinUpgradeButton;
    engine::Localization::Token _languageToken = 0;
};

}  // namespace game
