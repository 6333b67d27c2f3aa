/*
 * Checks the currency bar: the sizes of icon bursts, the key icons, the rounding of the counters,
 * and the flights of collected icons. The first two tests need little or no game around them. The
 * others run the booted game and advance it by simulated time, so their checks depend on how long
 * each animation lasts. Amounts and key counts change through the save, while the animations are
 * started by separate calls.
 */
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/Image.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/currency/KeyIcons.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/screens/ConstantScreen.h"
#include "tests/game/feedback/FeedbackWorld.h"
#include "tests/game/ui/GameUiRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing_feedback {
namespace {

TEST(CurrencyBurstTest, TheAmountSetsTheIconsByItsLeadDigitAndTheirSizeByItsLength) {
    struct Case {
        double amount;
        int icons;
        float scale;
    };
    // The count is nine plus the first digit of the whole part: 1500 gives 1 + 9 = 10, 999 gives
    // 18, and 0.4 gives 0 + 9 = 9. A negative amount gives none. The scale is 1 up to three digits
    // and grows by 0.2 for each further one, so 20000 with five digits gives 1.4.
    const std::vector<Case> cases = {{25, 11, 1.0f},    {1500, 10, 1.2f}, {20000, 11, 1.4f}, {7, 16, 1.0f},
                                     {999, 18, 1.0f},   {0.4, 9, 1.0f},   {2.5, 11, 1.0f},   {-5, 0, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyAnimator::BurstCount(c.amount), c.icons) << c.amount;
        EXPECT_FLOAT_EQ(CurrencyAnimator::BurstScale(c.amount), c.scale) << c.amount;
    }
}

TEST(KeyIconsTest, KeysAreUsedFromTheLastHeldAndRestoredAllAtOnce) {
    FeedbackWorld ui;
    auto& icons = ui.canvas->AddComponent<KeyIcons>();
    std::vector<engine::Image*> images;
    for (int i = 0; i < 3; ++i) {
        images.push_back(&ui.scene.CreateEntity("Key" + std::to_string(i), &ui.canvas->GetTransform())
                              .AddComponent<engine::Image>());
    }
    icons.SetImages(*images[0], *images[1], *images[2]);
    // Starts from three gold keys, whatever state the new images were in.
    icons.RestoreKeys();
    auto gold = [&] {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(icons.IsGold(i));
        return shown;
    };
    // Four uses for three keys: the last row repeats the third, because the count must not fall
    // below zero.
    const std::vector<std::vector<bool>> afterEachUse = {
        {true, true, false}, {true, false, false}, {false, false, false}, {false, false, false}};
    for (const auto& expected : afterEachUse) {
        icons.UseTheKey();
        EXPECT_EQ(gold(), expected);
    }
    EXPECT_EQ(icons.NumberOfKeys(), 0) << "a use with no key left changes nothing";
    icons.RestoreKeys();
    EXPECT_EQ(icons.NumberOfKeys(), 3);
    EXPECT_EQ(gold(), (std::vector<bool>{true, true, true}));
}

// The booted game in the main menu, under the currency bar.
class CurrencyBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first load has to be complete before the bar can be looked up; the extra second lets
        // the menu settle.
        ASSERT_TRUE(game.RunUntilLoads(1));
        game.Run(1.0);
    }
    ConstantScreen& Bar() { return game.InScene<ConstantScreen>(); }
    CurrencyAnimator& Animator() { return game.InScene<CurrencyAnimator>(); }
    size_t Flying(const char* pool) { return Bar().IconPools()->ActiveCount(pool); }
    glm::vec2 Centre() { return {270.0f, 480.0f}; }
    // A missing label gives a marker text, so the check fails with a readable difference instead
    // of following a null pointer.
    std::string Shown(const char* label) {
        engine::Text* text = engine::UiQuery::FindText(game.World(), label, true);
        return text ? text->Value : "<none>";
    }
    // A slot's scale tells its state: 1 when it shows a key and 0 when it is empty.
    std::vector<float> SlotScales() {
        std::vector<float> scales;
        for (int i = 0; i < 3; ++i) scales.push_back(Bar().KeySlot(i)->GetTransform().LocalScale().x);
        return scales;
    }
    float KeyCounterAlpha() { return Bar().KeyCounterUIFade()->Group()->Alpha; }

    testing_ui::GameUiRun game;
};

TEST_F(CurrencyBarTest, TheCountersRoundHalvesToEvenAndShortenCoinsWithASuffix) {
    struct Case {
        double coins;
        double blocks;
        const char* coinsShown;
        const char* blocksShown;
    };
    // 2.5 goes down to 2 and 3.5 up to 4, since halves go to the even neighbour; 1500.5 becomes
    // 1500 for the same reason. Only coins get a suffix: 1234 reads "1.2K", while blocks are
    // written in full.
    const std::vector<Case> cases = {{2.5, 2.5, "2", "2"}, {3.5, 3.5, "4", "4"}, {1234, 1500.5, "1.2K", "1500"},
                                     {2600000, 7.4, "2.6M", "7"}};
    for (const Case& c : cases) {
        // AddCurrency takes a change and not a total, so the difference from the current balance
        // is added. It is negative when a case holds less than the one before, as with blocks
        // going from 1500.5 to 7.4.
        game.Save().AddCurrency(CurrencyType::Soft, c.coins - game.Save().GetCurrency(CurrencyType::Soft));
        game.Save().AddCurrency(CurrencyType::Hard, c.blocks - game.Save().GetCurrency(CurrencyType::Hard));
        EXPECT_EQ(Shown("CoinsCounterAmount"), c.coinsShown) << c.coins;
        EXPECT_EQ(Shown("BlocksCounterAmount"), c.blocksShown) << c.blocks;
    }
}

TEST_F(CurrencyBarTest, CollectedCoinsFlyToTheCoinCounterWhichPulsesOnEachArrival) {
    // Taken before the burst, as the size that the pulses must return to.
    const glm::vec3 coinScale = Bar().CoinIcon()->GetTransform().LocalScale();
    Animator().AnimateCollected(Centre(), 25.0, CurrencyType::Soft);
    EXPECT_EQ(Flying(CurrencyAnimator::kCoinIconsPool), 11u);
    game.Run(0.5);
    EXPECT_EQ(Animator().Arrivals(), 0) << "the icons scatter before they fly";
    float largest = 0.0f;
    // Stepped frame by frame, because the peak of a pulse would be missed by looking only at the
    // end.
    for (int frame = 0; frame < 180; ++frame) {
        game.Step();
        largest = std::max(largest, Bar().CoinIcon()->GetTransform().LocalScale().x);
    }
    EXPECT_EQ(Animator().Arrivals(), 11);
    EXPECT_EQ(Flying(CurrencyAnimator::kCoinIconsPool), 0u) << "every icon went back to its pool";
    EXPECT_GT(largest, coinScale.x * 1.1f);
    // Eleven arrivals come close together. The upper bound shows that a pulse starts from the
    // built size and does not grow on top of the one before.
    EXPECT_LE(largest, coinScale.x * 1.2f + 1e-4f);
    EXPECT_FLOAT_EQ(Bar().CoinIcon()->GetTransform().LocalScale().x, coinScale.x) << "the pulses end at the built size";

    // Shown again where it stopped, a landed icon sits on the coin counter's icon.
    engine::Entity& landed = Bar().FlyLayer()->GetTransform().Child(0)->GetEntity();
    // The icon is back in its pool and inactive, so it gets its scale and active state again, and
    // the layout is run before its position is read.
    landed.GetTransform().SetLocalScale(glm::vec3(1.0f));
    landed.SetActive(true);
    game.Ui().Layout();
    const glm::vec2 gap = landed.GetComponent<engine::RectTransform>()->PivotInWindow() - Bar().CoinIcon()->PivotInWindow();
    EXPECT_LT(glm::length(gap), 1.0f);
}

TEST_F(CurrencyBarTest, BurstsByCountAreCappedKeysFlyToTheKeyIconAndBlocksNeverFly) {
    struct Case {
        const char* what;
        std::function<void(CurrencyAnimator&, glm::vec2)> collect;
        size_t coins;
        size_t keys;
    };
    // The type of the number picks the overload: the integer 80 is a count of icons, capped at 50,
    // while the double 3.0 is an amount and gives 3 + 9 = 12.
    const std::vector<Case> cases = {
        {"80 coins counted", [](CurrencyAnimator& a, glm::vec2 at) { a.AnimateCollected(at, 80, CurrencyType::Soft); }, 50, 0},
        {"one key", [](CurrencyAnimator& a, glm::vec2 at) { a.AnimateCollected(at, 1, CurrencyType::IAP); }, 0, 1},
        {"keys by amount", [](CurrencyAnimator& a, glm::vec2 at) { a.AnimateCollected(at, 3.0, CurrencyType::IAP); }, 0, 12},
        {"blocks counted", [](CurrencyAnimator& a, glm::vec2 at) { a.AnimateCollected(at, 5, CurrencyType::Hard); }, 0, 0},
        {"blocks by amount", [](CurrencyAnimator& a, glm::vec2 at) { a.AnimateCollected(at, 500.0, CurrencyType::Hard); }, 0, 0},
    };
    for (const Case& c : cases) {
        c.collect(Animator(), Centre());
        EXPECT_EQ(Flying(CurrencyAnimator::kCoinIconsPool), c.coins) << c.what;
        EXPECT_EQ(Flying(CurrencyAnimator::kKeyIconsPool), c.keys) << c.what;
        // Long enough for every icon to land, so the next case counts its icons from zero.
        game.Run(3.0);
        EXPECT_EQ(Animator().FlightsInAir(), 0) << c.what;
    }
}

TEST_F(CurrencyBarTest, KeySlotsShowTheKeysHeldAndTheCounterFadesInOnAPickup) {
    EXPECT_EQ(SlotScales(), (std::vector<float>{0, 0, 0}));
    EXPECT_FLOAT_EQ(KeyCounterAlpha(), 0.0f);

    // The key is added to the save before the animation starts, as the slots take their number
    // from there.
    game.Save().IncreaseKeysCount();
    Bar().StartCollectKeyAnim();
    game.Run(0.45);
    EXPECT_FLOAT_EQ(KeyCounterAlpha(), 1.0f);
    // After 0.45 seconds the counter is fully visible but the slot is still empty. It fills by
    // 1.05 seconds, and the counter is gone by 3.65.
    EXPECT_EQ(SlotScales(), (std::vector<float>{0, 0, 0})) << "the new key's slot waits for the counter";
    game.Run(0.6);
    EXPECT_EQ(SlotScales(), (std::vector<float>{1, 0, 0}));
    game.Run(2.6);
    EXPECT_FLOAT_EQ(KeyCounterAlpha(), 0.0f) << "the counter fades out again";

    for (int i = 0; i < 3; ++i) game.Save().IncreaseKeysCount();
    // Brings the slots in line with the save at once, with no frames run in between.
    Bar().ResetKeyIcons();
    EXPECT_EQ(SlotScales(), (std::vector<float>{1, 1, 1}));
    Bar().StartCollectKeyAnim();
    game.Run(1.2);
    EXPECT_FLOAT_EQ(KeyCounterAlpha(), 1.0f) << "a pickup with three keys held still shows the counter";
    EXPECT_EQ(SlotScales(), (std::vector<float>{1, 1, 1}));
    // The counter is still up 1.2 seconds after the pickup, so the fade that follows is due to the
    // event and not to its own time running out.
    EventManager::Raise(EventName::LevelStart);
    game.Run(0.5);
    EXPECT_FLOAT_EQ(KeyCounterAlpha(), 0.0f) << "a level start hides the counter";
}

}  // namespace
}  // namespace game::testing_feedback
