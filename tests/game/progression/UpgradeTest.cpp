/*
 * Checks the health, damage and coin upgrades from their stored numbers to their effect on the
 * hero. UpgradeStatsSystem keeps level, boost and price of each in the preferences, UpgradeButton
 * shows the price and takes the press, and the save holds the coins. Tests set the balance first,
 * then press a button or call the system directly, and read all the stores back. A paid step and a
 * step for a video should leave the same level, boost and price and differ only in the coins.
 */
#include "engine/prefs/Preferences.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/player/HeroBuilder.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/WeaponUpgradeAnimation.h"
#include "game/progression/upgrades/UpgradeButton.h"
#include "game/progression/upgrades/UpgradeStatsSystem.h"
#include "tests/game/progression/AnalyticsReading.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

namespace game::testing_progression {
namespace {

// Level, boost and price for each of the three upgrades. The list serves both to delete the
// entries and to check that they return, so its names have to match those the system reads and
// writes.
constexpr const char* kKeys[] = {"HealthUpgradeLevel", "DamageUpgradeLevel", "CoinUpgradeLevel", "HealthBoost",
                                 "DamageBoost", "CoinBoost", "HealthUpgradePrice", "DamageUpgradePrice",
                                 "CoinUpgradePrice"};

// Counts an event of the bus.
class EventCount : public engine::Component {
public:
    explicit EventCount(EventName name) : _name(name) {}
    int count = 0;
    // The bus calls back into this object, so the subscription has to end with the component; the
    // same name and method undo it in OnDestroyed.
    void OnCreated() override { EventManager::Subscribe(_name, this, &EventCount::OnEvent); }
    void OnDestroyed() override { EventManager::Unsubscribe(_name, this, &EventCount::OnEvent); }

private:
    void OnEvent() { ++count; }
    EventName _name;
};

// A game in the main menu of its second level (the upgrades are shown from there on).
class UpgradeTest : public ::testing::Test {
protected:
    // Levels are counted from 0, so 1 is the second level.
    explicit UpgradeTest(std::optional<double> fillRate = 0.0) : game(fillRate) {
        game.WaitForFirstLevel();
        game.SkipToLevel(1);
    }

    engine::Preferences& Prefs() { return GameSystems::Of(game.World())->Prefs(); }
    UpgradeStatsSystem& Stats() { return game.InScene<UpgradeStatsSystem>(); }
    // Returns a reference and so cannot report a missing button by null. It throws instead, which
    // fails the test with the name that was looked for.
    UpgradeButton& Button(const char* name) {
        for (UpgradeButton* button : game.World().FindAllOfType<UpgradeButton>(true)) {
            if (button->GetEntity().Name() == name) return *button;
        }
        throw std::runtime_error(std::string("no ") + name);
    }
    // Spends the whole balance and then adds the wanted sum, so the result does not depend on
    // coins earned before.
    void SetCoins(double coins) {
        game.Save().SpendCurrency(CurrencyType::Soft, game.Save().GetCurrency(CurrencyType::Soft));
        game.Save().AddCurrency(CurrencyType::Soft, coins);
    }
    // Each call creates a new counter starting at 0 that sees only later events, so it has to be
    // made before the press it should count.
    EventCount& Count(EventName name) {
        return game.World().PersistentScene().CreateEntity("Count").AddComponent<EventCount>(name);
    }

    LevelEndRun game;
};

TEST(UpgradeFreshInstallTest, ReadsLevelOneBoostOneAndTheStartPriceAndTheFirstReadWritesThem) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    engine::Preferences& prefs = GameSystems::Of(game.World())->Prefs();
    UpgradeStatsSystem& stats = game.InScene<UpgradeStatsSystem>();
    // The menu has read them already; start from a device that never had them.
    for (const char* key : kKeys) prefs.DeleteKey(key);
    // These reads are part of the test: after the deletion each returns its default and stores it,
    // and the HasKey loop below holds only because all nine values have been read.
    EXPECT_EQ(UpgradeStatsSystem::HealthUpgradeLevel(prefs), 1);
    EXPECT_EQ(UpgradeStatsSystem::DamageUpgradeLevel(prefs), 1);
    EXPECT_EQ(UpgradeStatsSystem::CoinUpgradeLevel(prefs), 1);
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::HealthBoost(prefs), 1.0f);
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::DamageBoost(prefs), 1.0f);
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::CoinBoost(prefs), 1.0f);
    EXPECT_FLOAT_EQ(stats.HealthUpgradePrice(), 300.0f);
    EXPECT_FLOAT_EQ(stats.DamageUpgradePrice(), 300.0f);
    EXPECT_FLOAT_EQ(stats.CoinUpgradePrice(), 300.0f);
    for (const char* key : kKeys) EXPECT_TRUE(prefs.HasKey(key)) << key;
    // Level 1: the three buttons are hidden.
    EXPECT_FALSE(game.CanPress("HealthUpgradeButton"));
    EXPECT_FALSE(game.CanPress("DamageUpgradeButton"));
    EXPECT_FALSE(game.CanPress("CoinUpgradeButton"));
}

// Two presses are compared: the first pays 300 of 300 and reaches level 2, the second has 449 for
// a price of 450 and stays there. Both are therefore reported with the number 2.
TEST_F(UpgradeTest, ABalanceEqualToThePricePaysAndOneCoinShortShowsTheVideoLook) {
    SetCoins(300);
    // The buttons follow the balance while the game runs, so it needs some time before their look
    // is read.
    game.Run(0.5);
    UpgradeButton& health = Button("HealthUpgradeButton");
    EXPECT_FALSE(health.ShowsAdLook());
    ASSERT_TRUE(game.CanPress("HealthUpgradeButton"));
    EventCount& upgrades = Count(EventName::HealthUpgrade);
    ASSERT_TRUE(game.Press("HealthUpgradeButton"));
    EXPECT_DOUBLE_EQ(game.Save().GetCurrency(CurrencyType::Soft), 0.0);
    EXPECT_EQ(UpgradeStatsSystem::HealthUpgradeLevel(Prefs()), 2);
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::HealthBoost(Prefs()), 1.1f);
    // One step raises the price by half, 300 * 1.5 = 450, and the boost by a tenth, 1.0 to 1.1.
    EXPECT_FLOAT_EQ(Stats().HealthUpgradePrice(), 450.0f);
    EXPECT_EQ(upgrades.count, 1);
    // The other upgrades did not move.
    EXPECT_EQ(UpgradeStatsSystem::DamageUpgradeLevel(Prefs()), 1);
    EXPECT_FLOAT_EQ(Stats().DamageUpgradePrice(), 300.0f);

    // One coin short for health, yet more than the 300 that damage still costs, so the two buttons
    // must look different at the same balance.
    SetCoins(449);
    game.Run(0.1);
    EXPECT_TRUE(health.ShowsAdLook());
    EXPECT_FALSE(Button("DamageUpgradeButton").ShowsAdLook());
    // No video ready: the press changes nothing.
    ASSERT_TRUE(game.Press("HealthUpgradeButton"));
    // Leaves time for a late reward to show up before the unchanged values are checked.
    game.Run(1.0);
    EXPECT_EQ(UpgradeStatsSystem::HealthUpgradeLevel(Prefs()), 2);
    EXPECT_DOUBLE_EQ(game.Save().GetCurrency(CurrencyType::Soft), 449.0);
    EXPECT_EQ(upgrades.count, 1);
    // Every press is reported, paid or not, with the level's number.
    EXPECT_EQ(DesignEvents(game.Recorder("game_analytics"), "Upgrade:Health:2"), 2);
}

class UpgradeVideoTest : public UpgradeTest {
protected:
    UpgradeVideoTest() : UpgradeTest(1.0) {}
};

TEST_F(UpgradeVideoTest, AFreeStepForAVideoRaisesLevelBoostAndPriceAsAPaidOne) {
    // Far below the price of 300, so the press has to take the way through the video.
    SetCoins(10);
    ASSERT_TRUE(game.RunUntilRewardedReady());
    EventCount& upgrades = Count(EventName::DamageUpgrade);
    ASSERT_TRUE(game.Press("DamageUpgradeButton"));
    // The upgrade's event marks the moment the reward has been applied; the values are read only
    // after it.
    ASSERT_TRUE(game.RunUntil([&] { return upgrades.count == 1; }, 30.0));
    EXPECT_EQ(UpgradeStatsSystem::DamageUpgradeLevel(Prefs()), 2);
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::DamageBoost(Prefs()), 1.1f);
    EXPECT_FLOAT_EQ(Stats().DamageUpgradePrice(), 450.0f);
    EXPECT_DOUBLE_EQ(game.Save().GetCurrency(CurrencyType::Soft), 10.0);
}

TEST_F(UpgradeTest, PricesGrowByHalfAndShowRoundedHalfToEven) {
    // The four prices add up to 2437.5, and the extra coin must be what is left. Had the rounded
    // 1012 been charged, 1.5 would remain.
    SetCoins(300 + 450 + 675 + 1012.5 + 1);
    std::vector<float> prices;
    for (int i = 0; i < 4; ++i) {
        // Read before the upgrade, which replaces it with the next price.
        prices.push_back(Stats().CoinUpgradePrice());
        Stats().UpgradeCoin();
    }
    prices.push_back(Stats().CoinUpgradePrice());
    // These prices are exact in a float, so they can be compared for equality. The boost grows by
    // tenths, which are not exact, and gets a tolerance: four steps take it from 1.0 to about 1.4.
    EXPECT_EQ(prices, (std::vector<float>{300.0f, 450.0f, 675.0f, 1012.5f, 1518.75f}));
    // 1012.5 was spent in full.
    EXPECT_DOUBLE_EQ(game.Save().GetCurrency(CurrencyType::Soft), 1.0);
    EXPECT_EQ(UpgradeStatsSystem::CoinUpgradeLevel(Prefs()), 5);
    EXPECT_NEAR(UpgradeStatsSystem::CoinBoost(Prefs()), 1.4f, 1e-5f);
    struct Case {
        float price;
        double shown;
    };
    // A tie goes to the even neighbour: 2.5 shows 2 and 3.5 shows 4, where rounding ties up would
    // give 3 and 4. 1518.75 is no tie and goes to the nearer 1519.
    for (const Case& c : {Case{1012.5f, 1012.0}, Case{1518.75f, 1519.0}, Case{2.5f, 2.0}, Case{3.5f, 4.0}, Case{450.0f, 450.0}}) {
        EXPECT_DOUBLE_EQ(UpgradeButton::RoundedPrice(c.price), c.shown) << c.price;
    }
    EXPECT_EQ(UpgradeButton::PriceText(450.0f), "450");
    EXPECT_EQ(UpgradeButton::PriceText(1518.75f), "1.5K");
}

TEST_F(UpgradeTest, TheCharacterShowsItsUpgradesAndTheFightReadsTheBoosts) {
    SetCoins(10000);
    PlayerHealthController& health = *game.Hero();
    // Copied before the upgrade, because the checks below compare the new size with the old one
    // and not with fixed scales.
    const glm::vec3 barBefore = health.HealthBar()->GetTransform().LocalScale();
    WeaponUpgradeAnimation& weapon = game.InScene<WeaponUpgradeAnimation>();
    Stats().UpgradeHealth();
    Stats().UpgradeDamage();
    // The weapon and the bar change over time, so their final sizes are read only after two
    // seconds.
    game.Run(2.0);
    EXPECT_FLOAT_EQ(weapon.CurrentScale(), 1.075f);
    engine::Transform* models = health.GetEntity().GetTransform().Find(HeroBuilder::kWeaponName)->Find(HeroBuilder::kWeaponModelsName);
    ASSERT_NE(models, nullptr);
    EXPECT_NEAR(models->LocalScale().x, 1.075f, 1e-4f);
    // The bar is 5 of its 150 units wider and 0.25 of its 25 taller.
    const glm::vec3 barAfter = health.HealthBar()->GetTransform().LocalScale();
    // As ratios these are 155 / 150, about 1.033, and 25.25 / 25 = 1.01, whatever scale the bar
    // started with.
    EXPECT_NEAR(barAfter.x / barBefore.x, 155.0f / 150.0f, 1e-4f);
    EXPECT_NEAR(barAfter.y / barBefore.y, 25.25f / 25.0f, 1e-4f);
    // The next level starts with base health times the new boost.
    game.StartLevel();
    // Maximum health is read after the start of the level, where the boost of 1.1 from one upgrade
    // is applied to the unchanged base value.
    EXPECT_FLOAT_EQ(health.MaxHealth(), health.BaseMaxHealth() * 1.1f);
}

}  // namespace
}  // namespace game::testing_progression
