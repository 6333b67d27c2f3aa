/*
 * Drives the countdown on a reward button in a small world of its own, advanced in frames of a
 * sixtieth of a second. TimerWorld puts the image, the text and the timer on one entity and
 * records what is shown in the middle of each second. The tests set the range and the callbacks,
 * call Begin, advance the world and compare the texts, the fill, the callbacks and the time of the
 * end.
 */
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/rewards/RewardButtonTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A timer on its own button, and what it showed and told at each whole second.
class TimerWorld {
public:
    TimerWorld() {
        engine::Entity& button = world.CreateScene("Timer").CreateEntity("RewardButton");
        fill = &button.AddComponent<engine::Image>();
        fill->Fill = engine::FillMethod::Radial360;
        text = &button.AddComponent<engine::Text>();
        timer = &button.AddComponent<RewardButtonTimer>();
        // The timer draws through these two references, so they are set before any test starts it.
        timer->UiFillImage = fill;
        timer->UiText = text;
    }

    // Runs to the middle of each of the next `seconds` seconds, noting the text and the counter.
    void Sample(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            // Half a second first and whole seconds after that gives samples at 0.5, 1.5, 2.5 and
            // so on, away from the moments when the value changes. A second call would land on
            // those moments, so it is meant for one call per world.
            world.Advance(second == 0 ? 0.5 : 1.0, kFrame);
            texts.push_back(text->Value);
            remaining.push_back(timer->RemainingDuration());
        }
    }

    engine::World world;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
    RewardButtonTimer* timer = nullptr;
    std::vector<std::string> texts;
    std::vector<int> remaining;
};

// One countdown and all that it must show and tell. Both ends are counted, so 5 to 2 has four
// values and lasts four seconds.
struct CountCase {
    const char* name;
    int start;
    int stop;
    std::vector<std::string> shown;  // the text in the middle of each second
    std::vector<int> changes;        // the values told to the change callback
    double endSecond;                // when the end callback comes
    int remainingAfterEnd;
};

class RewardButtonTimerCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(RewardButtonTimerCountTest, ShowsEachValueForASecondThenEnds) {
    const CountCase& count = GetParam();
    TimerWorld t;
    t.text->Value = "before";
    std::vector<int> changes;
    // No game time is negative, so -1 remains only if the end callback never came.
    double endedAt = -1.0;
    int begun = 0;
    t.timer->SetStartAndStopValue(count.start, count.stop)
        .OnBegin([&] { ++begun; })
        .OnChange([&](int value) { changes.push_back(value); })
        .OnEnd([&] { endedAt = t.world.GetTime().GameTime(); })
        .Begin();
    // Checked before the world advances: the begin callback comes from within Begin.
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(t.timer->StartValue(), count.start);
    EXPECT_EQ(t.timer->EndValue(), count.stop);

    // One sample more than there are values carries the world past the end of the count.
    t.Sample(static_cast<int>(count.shown.size()) + 1);
    for (size_t second = 0; second < count.shown.size(); ++second) {
        EXPECT_EQ(t.texts[second], count.shown[second]) << "second " << second;
        // The counter is already one lower than the text: with a start of 5, the first sample
        // shows "x5" and reads 4.
        EXPECT_EQ(t.remaining[second], count.start - 1 - static_cast<int>(second)) << "shown value minus one";
    }
    EXPECT_EQ(changes, count.changes);
    EXPECT_NEAR(endedAt, count.endSecond, 1.5 * kFrame);
    EXPECT_EQ(t.timer->RemainingDuration(), count.remainingAfterEnd);
    // A count that shows nothing must leave the text it found.
    EXPECT_EQ(t.text->Value, count.shown.empty() ? "before" : count.shown.back()) << "the last value stays";
    EXPECT_LT(t.fill->FillAmount, 0.02f) << "drained";
}

// A start below the stop has no values and ends at once. From 61 the text shows the value modulo
// 60, so "x1", "x0", "x59", while the change callback still gets 61, 60 and 59.
INSTANTIATE_TEST_SUITE_P(
    Counts, RewardButtonTimerCountTest,
    ::testing::Values(CountCase{"FiveToTwo", 5, 2, {"x5", "x4", "x3", "x2"}, {5, 4, 3, 2}, 4.0, 1},
                      CountCase{"StartBelowStop", 1, 2, {}, {}, 0.0, 1},
                      CountCase{"SixtyAndMoreModuloSixty", 61, 59, {"x1", "x0", "x59"}, {61, 60, 59}, 3.0, 58}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardButtonTimerTest, TheFillDrainsOverEachSecond) {
    TimerWorld t;
    t.timer->SetStartAndStopValue(5, 2).Begin();
    // Two frames into the second value, so the fill has drained once and is full again.
    t.world.Advance(1.0 + 2 * kFrame, kFrame);
    EXPECT_GT(t.fill->FillAmount, 0.9f) << "full at the start of a second";
    // About 0.53 seconds into the value now, which the tolerance of 0.05 around one half allows
    // for.
    t.world.Advance(0.5, kFrame);
    EXPECT_NEAR(t.fill->FillAmount, 0.5f, 0.05f);
    t.world.Advance(0.45, kFrame);
    EXPECT_LT(t.fill->FillAmount, 0.1f);
}

TEST(RewardButtonTimerTest, PausingForThreeSecondsDelaysTheCountByThree) {
    TimerWorld t;
    std::vector<bool> pauses;
    double endedAt = -1.0;
    t.timer->SetStartAndStopValue(5, 2)
        .OnPause([&](bool paused) { pauses.push_back(paused); })
        .OnEnd([&] { endedAt = t.world.GetTime().GameTime(); })
        .Begin();
    // The middle of the second value: the text is "x4" and the counter 3, and both must be the
    // same after the pause.
    t.world.Advance(1.5, kFrame);
    EXPECT_EQ(t.text->Value, "x4");
    t.timer->SetPaused(true);
    EXPECT_TRUE(t.timer->IsPaused());
    t.world.Advance(3.0, kFrame);
    EXPECT_EQ(t.text->Value, "x4") << "neither shown nor counted while paused";
    EXPECT_EQ(t.timer->RemainingDuration(), 3);
    t.timer->SetPaused(false);
    // The half second that was left of "x4" runs out here, so the count goes on from where it
    // stopped and does not begin the value again.
    t.world.Advance(0.5, kFrame);
    EXPECT_EQ(t.text->Value, "x3");
    t.world.Advance(4.0, kFrame);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_NEAR(endedAt, 7.0, 1.5 * kFrame) << "four seconds of count and three of pause";
}

TEST(RewardButtonTimerTest, EndClearsTheCallbacksSoALaterBeginRunsSilently) {
    TimerWorld t;
    int told = 0;
    t.timer->SetStartAndStopValue(3, 2)
        .OnBegin([&] { ++told; })
        .OnChange([&](int) { ++told; })
        .OnPause([&](bool) { ++told; })
        .OnEnd([&] { ++told; });
    // Ends a timer that was never begun: of the four callbacks only the end one is called.
    t.timer->End();
    EXPECT_EQ(told, 1) << "the end callback, once";
    EXPECT_FALSE(t.timer->IsPaused());

    // The range is set again but no callbacks are given, so the begin, pause, change and end that
    // follow have no one to tell and the number stays at 1.
    t.timer->SetStartAndStopValue(3, 2).Begin();
    t.timer->SetPaused(true);
    t.timer->SetPaused(false);
    t.world.Advance(3.0, kFrame);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(t.text->Value, "x2") << "it still counts";
}

TEST(RewardButtonTimerTest, AnEndCallbackMayStartTheTimerAgain) {
    TimerWorld t;
    int rounds = 0;
    std::function<void()> again = [&] {
        // The function passes itself on, which is why it is a named std::function captured by
        // reference. The round count stops it after the second round.
        if (++rounds < 2) t.timer->SetStartAndStopValue(2, 2).OnEnd(again).Begin();
    };
    t.timer->SetStartAndStopValue(2, 2).OnEnd(again).Begin();
    t.world.Advance(2.5, kFrame);
    // Each round shows one value for one second, so two rounds fit in 2.5 seconds. Were the
    // callbacks cleared after the end callback had run, the one set inside it would be lost and
    // the count would stay at 1.
    EXPECT_EQ(rounds, 2) << "the second round kept the callback it was given";
}

}  // namespace
}  // namespace game
