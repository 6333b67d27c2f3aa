/*
 * Drives single menu screens through open, close, forced open and reset, and checks what a player
 * would see: whether the entity is active, its canvas drawn and its raycaster taking touches. Each
 * test builds its own world and a closed screen in it, then moves time on by hand with Run, since
 * close steps and the wait after them take time. A StepLog passed to MakeScreen records which
 * animation steps ran and in what order. Calls that must act at once are checked before the next
 * Run.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"
#include "game/base/EventManager.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "tests/game/ui/UiTestWorld.h"

#include <gtest/gtest.h>

namespace game::testing_ui {
namespace {

bool CanvasOn(const BaseMenuScreen& screen) { return screen.GetComponent<engine::Canvas>()->Enabled(); }
bool TouchOn(const BaseMenuScreen& screen) { return screen.GetComponent<engine::UiRaycaster>()->Enabled(); }
bool Active(const BaseMenuScreen& screen) { return screen.GetEntity().ActiveSelf(); }

// Counts Reset calls instead of acting on them, so a test can tell one delivery of the event from
// none or two.
class CountingScreen : public BaseMenuScreen {
public:
    void Reset() override { ++resets; }
    int resets = 0;
};

TEST(ScreenFrameworkTest, OpenShowsAClosedScreenAndPlaysItsOpenSteps) {
    UiTestWorld ui;
    StepLog log;
    BaseMenuScreen& screen = MakeScreen(ui, "Screen", true, &log, {0.0f});
    EXPECT_FALSE(screen.Opened());
    EXPECT_TRUE(screen.HasAnimationSequence());

    screen.Open();
    EXPECT_TRUE(Active(screen));
    EXPECT_TRUE(screen.Opened());
    EXPECT_EQ(log.calls, std::vector<std::string>{"open"});

    // A second Open on the open screen changes nothing; OpenForced plays the open steps again.
    screen.Open();
    EXPECT_EQ(log.Count("open"), 1);
    screen.OpenForced();
    EXPECT_EQ(log.Count("open"), 2);
    EXPECT_TRUE(screen.Opened());
}

TEST(ScreenFrameworkTest, OpenDuringTheCloseSequenceStopsItAndChangesNothingElse) {
    UiTestWorld ui;
    StepLog log;
    BaseMenuScreen& screen = MakeScreen(ui, "Screen", true, &log, {0.0f});
    screen.Open();
    screen.Close();
    EXPECT_TRUE(screen.IsClosing());
    EXPECT_FALSE(TouchOn(screen)) << "a closing screen takes no touches";
    // The only close step has no delay, so 0.1 s is past that step but still inside the tail. Open
    // therefore meets a sequence that is half done.
    ui.Run(0.1);

    screen.Open();
    EXPECT_FALSE(screen.IsClosing());
    EXPECT_EQ(log.Count("open"), 1) << "the open steps are not replayed";
    // Longer than the whole close would have taken, so a sequence that was still alive would have
    // hidden the screen by now.
    ui.Run(2.0);
    EXPECT_TRUE(Active(screen)) << "the stopped close sequence never hides the screen";
    EXPECT_TRUE(CanvasOn(screen));
    EXPECT_FALSE(TouchOn(screen)) << "what the close sequence had done stays";

    screen.OpenForced();
    EXPECT_TRUE(screen.Opened());
    EXPECT_EQ(log.Count("open"), 2);
}

TEST(ScreenFrameworkTest, AScreenWithoutSequenceClosesInTheSameFrame) {
    UiTestWorld ui;
    BaseMenuScreen& screen = MakeScreen(ui, "Plain", false);
    EXPECT_FALSE(screen.HasAnimationSequence());
    screen.Open();
    ASSERT_TRUE(screen.Opened());
    screen.Close();
    EXPECT_FALSE(Active(screen));
    EXPECT_FALSE(screen.Opened());
    // Opened again, it is shown as before.
    screen.Open();
    EXPECT_TRUE(screen.Opened());
}

// One close sequence and the time it should take. The delays add up, because each step waits its
// own delay after the step before it: 0.1 and 0.2 give 0.3 s, and then the tail follows.
struct CloseCase {
    const char* what;
    std::vector<float> closeDelays;
    double expectedSeconds;  // from Close until the screen is gone
};

TEST(ScreenFrameworkTest, TheCloseSequenceWaitsTheCloseStepsAndATail) {
    const std::vector<CloseCase> cases = {
        {"close steps of 0.1 and 0.2 s", {0.1f, 0.2f}, 0.3 + BaseMenuScreen::kCloseTailSeconds},
        {"one close step without delay", {0.0f}, BaseMenuScreen::kCloseTailSeconds},
        {"a sequence without close steps", {}, BaseMenuScreen::kCloseTailSeconds},
    };
    for (const CloseCase& c : cases) {
        UiTestWorld ui;
        StepLog log;
        BaseMenuScreen& screen = MakeScreen(ui, "Screen", true, &log, c.closeDelays);
        screen.Open();
        screen.Close();
        // The first close step brings the touch block with it. A sequence without close steps
        // leaves the raycaster on until the screen is hidden.
        EXPECT_EQ(TouchOn(screen), c.closeDelays.empty()) << c.what;
        // Stops three frames early, and the later run of four frames ends one frame past the
        // expected time. The screen must vanish inside that window, which leaves room for frame
        // rounding.
        ui.Run(c.expectedSeconds - 3 * UiTestWorld::kFrame);
        EXPECT_TRUE(Active(screen)) << c.what;
        // The 1 is the open step. With two close delays the log must hold three entries by now,
        // before the tail has ended.
        EXPECT_EQ(log.calls.size(), 1 + c.closeDelays.size()) << c.what << ": every close step ran";
        ui.Run(4 * UiTestWorld::kFrame);
        EXPECT_FALSE(Active(screen)) << c.what;
        EXPECT_FALSE(CanvasOn(screen)) << c.what;
        EXPECT_FALSE(TouchOn(screen)) << c.what;
    }
}

TEST(ScreenFrameworkTest, CloseStepsWaitInScaledTime) {
    UiTestWorld ui;
    BaseMenuScreen& screen = MakeScreen(ui, "Screen", true, nullptr, {0.2f});
    screen.Open();
    // Set after Open and before Close, so the half speed applies to the whole close.
    ui.world.GetTime().SetTimeScale(0.5f);
    screen.Close();
    // The 0.55 is the 0.2 s delay plus the tail, written as a number, so it has to be adjusted by
    // hand if kCloseTailSeconds changes. Doubled for half speed it gives 1.1 s, and the checks sit
    // four frames before and two frames after that.
    ui.Run(0.55 * 2 - 4 * UiTestWorld::kFrame);
    EXPECT_TRUE(Active(screen)) << "0.55 scaled seconds take 1.1 real seconds at half speed";
    ui.Run(6 * UiTestWorld::kFrame);
    EXPECT_FALSE(Active(screen));
}

TEST(ScreenFrameworkTest, AFastCloseRunsTheFirstCloseStepsAndHidesAtOnce) {
    UiTestWorld ui;
    StepLog log;
    BaseMenuScreen& screen = MakeScreen(ui, "Screen", true, &log, {0.0f, 0.5f});
    screen.Open();
    screen.Close(true);
    EXPECT_FALSE(Active(screen));
    EXPECT_FALSE(CanvasOn(screen));
    EXPECT_FALSE(TouchOn(screen));
    // Long enough for the 0.5 s step to have fired if the fast close had left it waiting.
    ui.Run(1.0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"open", "close:0.0"})) << "the hidden screen runs nothing more";
}

TEST(ScreenFrameworkTest, ClosingAClosedScreenDoesNothing) {
    UiTestWorld ui;
    StepLog log;
    BaseMenuScreen& screen = MakeScreen(ui, "Screen", true, &log, {0.0f});
    screen.Close();
    screen.Close(false);
    EXPECT_FALSE(screen.IsClosing());
    EXPECT_TRUE(log.calls.empty());
}

TEST(ScreenFrameworkTest, EveryScreenResetsOnTheResetEvent) {
    UiTestWorld ui;
    CountingScreen& open = MakeScreen<CountingScreen>(ui, "Open", true);
    // Built without a sequence and never opened, so its reset cannot depend on having been shown.
    CountingScreen& closed = MakeScreen<CountingScreen>(ui, "Closed", false);
    open.Open();
    EventManager::Raise(EventName::Reset);
    EXPECT_EQ(open.resets, 1);
    EXPECT_EQ(closed.resets, 1) << "a closed screen hears the event too";
}

}  // namespace
}  // namespace game::testing_ui
