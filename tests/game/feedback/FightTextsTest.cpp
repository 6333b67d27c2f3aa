/*
 * Raises kill and head-shot events on the bus in a headless world and checks what the combo and
 * praise texts show in answer. The fixture hangs each text on its own holder under one screen
 * entity, hands it a label and lets the world run briefly before a test begins. From there a test
 * moves only three things: events, the clock and the screen's active state. Combos lapse on scaled
 * game time while praise runs on real time, so several tests change the time scale to tell the two
 * apart.
 */
#include "game/gameplay/feedback/ComboText.h"
#include "game/gameplay/feedback/SlowMoText.h"
#include "tests/game/feedback/FeedbackWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game::testing_feedback {
namespace {

// The combo and praise texts on their holders, as the gameplay screen carries them.
class FightTextsTest : public ::testing::Test {
protected:
    // Both holders sit under one screen entity so that a test can close the two texts together by
    // switching off their common parent. The labels are children of the holders, which lets a text
    // hide its label while its own component stays active to hear the next event.
    void SetUp() override {
        engine::Entity& screen = ui.scene.CreateEntity("GameplayScreen", &ui.canvas->GetTransform());
        comboHolder = &ui.scene.CreateEntity("ComboFeedback", &screen.GetTransform());
        praiseHolder = &ui.scene.CreateEntity("PraiseFeedback", &screen.GetTransform());
        comboLabel = &ui.Label("ComboText", 900.0f, comboHolder);
        praiseLabel = &ui.Label("PraiseText", 900.0f, praiseHolder);
        combo = &comboHolder->AddComponent<ComboText>();
        combo->SetParts(comboLabel->GetEntity(), *comboLabel);
        praise = &praiseHolder->AddComponent<SlowMoText>();
        praise->SetParts(praiseLabel->GetEntity(), *praiseLabel);
        ui.Run(0.1);
    }
    void Kill() { EventManager::Raise(EventName::EnemyDeath); }
    void HeadShot() { EventManager::Raise(EventName::Headshots); }

    // Declared first, so it is destroyed last. The raw pointers below own nothing and point into
    // its scene.
    FeedbackWorld ui;
    engine::Entity* comboHolder = nullptr;
    engine::Entity* praiseHolder = nullptr;
    engine::Text* comboLabel = nullptr;
    engine::Text* praiseLabel = nullptr;
    ComboText* combo = nullptr;
    SlowMoText* praise = nullptr;
};

TEST_F(FightTextsTest, KillsInQuickSuccessionCountUpAndAPauseStartsOver) {
    EXPECT_FALSE(combo->IsShown());
    struct Case {
        double waitBefore;  // seconds of game time since the previous kill
        const char* shown;  // "": a single kill shows no combo
    };
    // The waits are gaps between kills, not times from the start. Gaps of 2.0 and 4.9 s stay under
    // the five-second limit and raise the count to 2 and 3; the 6.0 s gap passes it, so that kill
    // is a first one again and the next makes x2.
    const std::vector<Case> kills = {{0.0, ""}, {2.0, "COMBO x2"}, {4.9, "COMBO x3"}, {6.0, ""}, {1.0, "COMBO x2"}};
    for (const Case& kill : kills) {
        ui.Run(kill.waitBefore);
        Kill();
        EXPECT_EQ(combo->IsShown(), *kill.shown != '\0') << kill.shown;
        if (*kill.shown) {
            EXPECT_EQ(combo->CurrentText(), kill.shown);
        }
    }
    // Counted from the last kill of the table: 4.9 s is still inside the limit, and 0.2 s more
    // makes 5.1 s.
    ui.Run(4.9);
    EXPECT_TRUE(combo->IsShown());
    ui.Run(0.2);
    EXPECT_FALSE(combo->IsShown()) << "five seconds without a kill end the combo";
    EXPECT_EQ(combo->ComboCount(), 0);
}

TEST_F(FightTextsTest, TheResetWaitRunsOnGameTimeSoSlowMotionStretchesIt) {
    Kill();
    Kill();
    // Six real seconds would pass the five-second limit, but at half speed only three count, so
    // the third kill still joins the combo.
    ui.world.GetTime().SetTimeScale(0.5f);
    ui.Run(6.0);  // three seconds of game time
    EXPECT_TRUE(combo->IsShown());
    Kill();
    EXPECT_EQ(combo->CurrentText(), "COMBO x3");
}

TEST_F(FightTextsTest, KillsWhileTheScreenIsClosedDoNotCountAndClosingItEndsTheCombo) {
    engine::Entity& screen = comboHolder->GetTransform().Parent()->GetEntity();
    Kill();
    Kill();
    HeadShot();
    // Makes sure there is a count to lose; without it the zero after closing would prove nothing.
    ASSERT_EQ(combo->ComboCount(), 2);
    screen.SetActive(false);
    EXPECT_EQ(combo->ComboCount(), 0);
    EXPECT_FALSE(comboLabel->GetEntity().ActiveSelf());
    EXPECT_FALSE(praiseLabel->GetEntity().ActiveSelf());
    Kill();
    HeadShot();
    EXPECT_EQ(combo->ComboCount(), 0);
    screen.SetActive(true);
    EXPECT_FALSE(combo->IsShown());
    EXPECT_FALSE(praise->IsShown());
    // Had the kill raised while the screen was closed been counted, this one would already show
    // "COMBO x2".
    Kill();
    EXPECT_FALSE(combo->IsShown());
    Kill();
    EXPECT_EQ(combo->CurrentText(), "COMBO x2");
}

TEST_F(FightTextsTest, ASwitchOfLanguageKeepsTheCountAndTranslatesTheWords) {
    std::string error;
    // All four praise words translate to the same "ARR!", so the check below holds whichever word
    // the praise text has picked.
    ASSERT_TRUE(ui.Localization().LoadText(
        R"({"language": "Pirate", "terms": {"COMBO": "KOMBO-KOMBO-KOMBO-KOMBO-KOMBO", "PERFECT!": "ARR!",
            "SWEET!": "ARR!", "NICE!": "ARR!", "TASTY!": "ARR!"}})",
        "test", error))
        << error;
    Kill();
    Kill();
    ui.Run(0.1);  // laid out once shown
    // Read only after the label has been laid out with the short word, so that it is a fair size
    // to compare the long word with.
    const float fontSize = comboLabel->FontSize;
    ASSERT_TRUE(ui.Localization().SetLanguage("Pirate"));
    EXPECT_EQ(combo->CurrentText(), "KOMBO-KOMBO-KOMBO-KOMBO-KOMBO x2");
    EXPECT_EQ(praise->CurrentText(), "ARR!");
    const float fitted = comboLabel->FontSize;
    EXPECT_LT(fitted, fontSize) << "the longer word shrinks the label's font to fit its width";
    Kill();
    EXPECT_EQ(combo->CurrentText(), "KOMBO-KOMBO-KOMBO-KOMBO-KOMBO x3");
    EXPECT_FLOAT_EQ(comboLabel->FontSize, fitted) << "the size found once is kept";
}

TEST_F(FightTextsTest, AHeadShotShowsAPraiseWordThatEndsItsOwnDisplay) {
    const std::set<std::string> praises = {"PERFECT!", "SWEET!", "NICE!", "TASTY!"};
    std::set<std::string> seen;
    // Forty shots give each of the four words ample chance to appear. Were they equally likely, a
    // given word would be missed about once in 100,000 runs (0.75 to the power of 40).
    for (int shot = 0; shot < 40; ++shot) {
        HeadShot();
        ASSERT_TRUE(praises.count(praise->CurrentText())) << praise->CurrentText();
        seen.insert(praise->CurrentText());
    }
    EXPECT_EQ(seen, praises) << "every word of the list comes up";
    EXPECT_EQ(combo->ComboCount(), 0) << "a head-shot alone is no kill";
    // The display runs on real time, so the head-shot's slow motion does not hold it up.
    ui.world.GetTime().SetTimeScale(0.1f);
    // At a tenth of the speed, the 0.3 s and 2.0 s runs add up to only 0.23 s of game time, so a
    // display timed by the game clock would have barely moved.
    ui.Run(0.3);
    EXPECT_TRUE(praise->IsShown());
    ui.Run(2.0);
    EXPECT_FALSE(praise->IsShown()) << "the pop-in, hold and shrink end the display";
}

}  // namespace
}  // namespace game::testing_feedback
