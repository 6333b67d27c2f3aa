/*
 * Checks the timing and appearance of the loading overlay without loading anything. The fixture
 * builds the overlay in a small UI world and hands it a load whose progress the test sets by hand,
 * then advances time and reads the texts, fill amounts and curtain positions. The first load uses
 * the logo screen, and once that has been hidden the later ones use the curtains. Tests of the
 * curtains must therefore finish a first load before they start.
 */
#include "engine/content/AsyncOperation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UiStyle.h"
#include "game/ui/loading/GameLoadingScreen.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/loading/LoadingCanvasBuilder.h"
#include "tests/game/ui/UiTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace game::testing_ui {
namespace {

constexpr double kFrame = UiTestWorld::kFrame;

// The shipped overlay on the test screen, and a load whose progress the test moves.
class LoadingCanvasTest : public ::testing::Test {
protected:
    // The canvas owns the choice between the two screens, so both are taken from it. One frame is
    // run so that tests start from an overlay that has already been updated once.
    LoadingCanvasTest() {
        UiStyle style;
        ui.scene.BeginBatch();
        engine::Entity& root = LoadingCanvasBuilder::Build(ui.scene, nullptr, style);
        ui.scene.EndBatch();
        canvas = root.GetComponent<LoadingCanvas>();
        logo = canvas->GetGameLoadingScreen();
        curtains = canvas->GetLevelTransitionScreen();
        ui.Run(kFrame);
    }

    // The test and the returned operation share one state object, so writing state->progress moves
    // the load the canvas is watching. A second call replaces the pointer, after which the test no
    // longer controls the earlier load.
    engine::AsyncOperation NewLoad() {
        state = std::make_shared<engine::AsyncOperation::State>();
        state->key = "Levels/Test";
        return engine::AsyncOperation(state);
    }
    engine::Text& LoadingText() { return *ui.scene.FindByName("LoadingText")->GetComponent<engine::Text>(); }
    engine::Image& Filling() { return *ui.scene.FindByName("ProgressBarFilling")->GetComponent<engine::Image>(); }
    // The curtains move vertically, so their anchored y is enough to tell open from closed.
    float CurtainY(const char* name) {
        return ui.scene.FindByName(name)->GetComponent<engine::RectTransform>()->AnchoredPosition.y;
    }
    // Runs a whole first load, so the next one uses the curtains.
    void FinishFirstLoad() {
        // It is Hide that ends the first opening. The full second afterwards lets the logo's fade
        // finish, so it cannot overlap with the curtains.
        canvas->Show();
        ui.Run(canvas->ShowDuration());
        canvas->Hide();
        ui.Run(1.0);
    }
    // Taps the middle of the screen: 960 is half of the 1920 height that the curtain tests use.
    bool TakesTouches() { return engine::UiQuery::Tap(ui.ui, {540.0f, 960.0f}); }

    UiTestWorld ui;
    LoadingCanvas* canvas = nullptr;
    GameLoadingScreen* logo = nullptr;
    LevelTransitionScreen* curtains = nullptr;
    std::shared_ptr<engine::AsyncOperation::State> state;
};

TEST_F(LoadingCanvasTest, TheFirstLoadShowsTheLogoScreenWithTheLoadsProgress) {
    EXPECT_TRUE(canvas->IsFirstOpening());
    EXPECT_TRUE(canvas->IsBlocking()) << "the overlay takes touches from the start";
    EXPECT_FLOAT_EQ(canvas->ShowDuration(), 0.35f) << "the logo's fade";
    // Half of the 0.35 s that showing takes.
    EXPECT_FLOAT_EQ(canvas->HideDuration(), 0.175f);

    canvas->Show();
    EXPECT_TRUE(logo->GetEntity().ActiveSelf());
    EXPECT_FALSE(curtains->GetEntity().ActiveSelf());
    ui.Run(0.4);
    EXPECT_TRUE(TakesTouches());

    canvas->SetAsyncOperationHandle(NewLoad());
    EXPECT_EQ(LoadingText().Value, "LOADING");
    EXPECT_TRUE(LoadingText().GetEntity().ActiveSelf());
    state->progress = 0.6f;
    // A dot is added every 0.3 s. The extra frame keeps the checks just past each step: about 0.3
    // s gives one dot, 0.9 s gives three, and 1.2 s returns to none.
    ui.Run(0.3 + kFrame);
    EXPECT_FLOAT_EQ(Filling().FillAmount, 0.6f);
    EXPECT_EQ(LoadingText().Value, "LOADING.");
    ui.Run(0.6);
    EXPECT_EQ(LoadingText().Value, "LOADING...");
    ui.Run(0.3);
    EXPECT_EQ(LoadingText().Value, "LOADING") << "the dots start again";

    // Finishing the load clears the bar and the text, but the screen itself stays until Hide.
    canvas->AsyncOperationHandleFinish();
    EXPECT_FALSE(logo->IsLevelLoading());
    EXPECT_FLOAT_EQ(Filling().FillAmount, 0.0f);
    EXPECT_FALSE(LoadingText().GetEntity().ActiveSelf());

    canvas->Hide();
    EXPECT_FALSE(canvas->IsFirstOpening());
    // Brackets the end of the 0.175 s fade: two frames before it the overlay still blocks, and
    // three frames later, one past the end, it must have let go.
    ui.Run(0.175 - 2 * kFrame);
    EXPECT_TRUE(canvas->IsBlocking());
    ui.Run(3 * kFrame);
    EXPECT_FALSE(canvas->IsBlocking());
    EXPECT_FALSE(logo->GetEntity().ActiveSelf());
    EXPECT_FALSE(TakesTouches());
}

TEST_F(LoadingCanvasTest, LaterLoadsCloseAndOpenTheCurtains) {
    FinishFirstLoad();
    EXPECT_FLOAT_EQ(canvas->ShowDuration(), 0.5f);
    // One third has no exact float value, hence the small tolerance.
    EXPECT_NEAR(canvas->HideDuration(), 1.0f / 3.0f, 1e-6f);
    // Half the screen height, 960: open curtains rest that far above and below the centre.
    const float half = 1920.0f * 0.5f;
    EXPECT_FLOAT_EQ(CurtainY("UpperCurtain"), half) << "open";
    EXPECT_FLOAT_EQ(CurtainY("DownCurtain"), -half);

    canvas->Show();
    EXPECT_TRUE(curtains->GetEntity().ActiveSelf());
    EXPECT_FALSE(logo->GetEntity().ActiveSelf());
    ui.Run(0.5 + kFrame);
    // Both curtains end at the same y, so they meet below the centre: the upper one travels 1160
    // down from 960 and the lower one 760 up from -960.
    EXPECT_FLOAT_EQ(CurtainY("UpperCurtain"), -200.0f) << "closed";
    EXPECT_FLOAT_EQ(CurtainY("DownCurtain"), -200.0f);
    EXPECT_TRUE(TakesTouches());

    canvas->SetAsyncOperationHandle(NewLoad());
    EXPECT_TRUE(curtains->IsLevelLoading());
    canvas->AsyncOperationHandleFinish();
    EXPECT_FALSE(curtains->IsLevelLoading());

    canvas->Hide();
    // HideDuration is about 0.33 s although the curtains need a full second to open. A caller that
    // waits only that long goes on while they are still moving.
    ui.Run(canvas->HideDuration());
    EXPECT_TRUE(curtains->GetEntity().ActiveSelf()) << "still opening when the loader goes on";
    EXPECT_GT(CurtainY("UpperCurtain"), -200.0f);
    // Runs the rest of that second plus two frames, so the opening is certainly over.
    ui.Run(1.0 - canvas->HideDuration() + 2 * kFrame);
    EXPECT_FALSE(curtains->GetEntity().ActiveSelf());
    EXPECT_FALSE(canvas->IsBlocking());
    EXPECT_FLOAT_EQ(CurtainY("UpperCurtain"), half);
    EXPECT_FLOAT_EQ(CurtainY("DownCurtain"), -half);
}

TEST_F(LoadingCanvasTest, EachShowPicksOneDecorationSet) {
    FinishFirstLoad();
    std::set<int> picked;
    // If the three sets are equally likely, twelve draws all give the same one about once in
    // 177,000 runs, so a failure here points at the draw and not at bad luck.
    for (int load = 0; load < 12; ++load) {
        canvas->Show();
        const int index = curtains->DecorationIndex();
        picked.insert(index);
        for (const char* kind : {"UpperDecoration", "DownDecoration", "MiddleDecoration"}) {
            for (int set = 0; set < 3; ++set) {
                // Builds names such as UpperDecoration0. Hidden decorations have to be found too,
                // since two of the three sets are inactive at any time.
                const engine::Entity* decoration = ui.scene.FindByName(kind + std::to_string(set));
                ASSERT_NE(decoration, nullptr);
                EXPECT_EQ(decoration->ActiveSelf(), set == index) << kind << set;
            }
        }
        canvas->Hide();
        // Longer than the one second of opening, so the next Show starts from curtains that are
        // fully open.
        ui.Run(1.1);
    }
    EXPECT_GT(picked.size(), 1u) << "the set is drawn at random";
}

TEST_F(LoadingCanvasTest, ShowingAgainWhileTheCurtainsOpenClosesThemOverTheFullShowTime) {
    FinishFirstLoad();
    canvas->Show();
    ui.Run(0.6);
    canvas->Hide();
    // Halfway through the one second of opening, so the next Show has to turn the curtains round
    // in mid-movement.
    ui.Run(0.5);
    canvas->Show();
    // Long enough for the 0.5 s of closing, and 1.1 s after the Hide. Had the earlier hide still
    // been pending, it would have switched the curtains off by now.
    ui.Run(0.6);
    EXPECT_TRUE(curtains->GetEntity().ActiveSelf()) << "the earlier hide no longer hides it";
    EXPECT_FLOAT_EQ(CurtainY("UpperCurtain"), -200.0f);
    EXPECT_TRUE(canvas->IsBlocking());
}

}  // namespace
}  // namespace game::testing_ui
