/*
 * Checks how Input queues touches and routes them to handlers. Pushed events wait until the world
 * ticks; a touch that begins is then offered to handlers by priority, and the one that takes it
 * gets its later moves and its end. RecordingHandler writes what it receives to the log of the
 * fixture, so a test compares the order of calls across several handlers. Other tests cover
 * incomplete touches, pausing, and handlers or inputs that are destroyed early.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Takes the touches that begin where its test says, and writes down what it gets.
class RecordingHandler : public TouchHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& log, std::function<bool(const Touch&)> takes)
        : _name(std::move(name)), _log(log), _takes(std::move(takes)) {}

    bool OnTouchBegan(const Touch& touch) override {
        // The predicate is asked only when a touch begins, and a refused touch leaves no trace in
        // the log.
        const bool taken = _takes(touch);
        if (taken) _log.push_back(_name + " began " + std::to_string(touch.Id));
        return taken;
    }
    void OnTouchMoved(const Touch& touch) override { _log.push_back(_name + " moved " + std::to_string(touch.Id)); }
    void OnTouchEnded(const Touch& touch) override {
        _log.push_back(_name + (touch.Phase == TouchPhase::Canceled ? " cancelled " : " ended ") + std::to_string(touch.Id));
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
    std::function<bool(const Touch&)> _takes;
};

class InputTest : public ::testing::Test {
protected:
    InputTest() { world.AddSystem(input); }
    // Unregisters while both objects are alive; input is declared after world and so is destroyed
    // first.
    ~InputTest() override { world.RemoveSystem(input); }

    void Frame() { world.Tick(1.0f / 60.0f); }

    World world;
    Input input;
    std::vector<std::string> log;
};

TEST_F(InputTest, ATouchGoesToTheFirstHandlerByPriorityThatTakesIt) {
    RecordingHandler everything("low", log, [](const Touch&) { return true; });
    RecordingHandler leftHalf("high", log, [](const Touch& touch) { return touch.Position.x < 500.0f; });
    // The lower priority is added first, so the expected result cannot come from the order of
    // adding.
    input.AddHandler(everything, 0);
    input.AddHandler(leftHalf, 10);

    input.PushDown(1, {100.0f, 100.0f});
    // At x 900 the left-half handler refuses, so the touch falls through to the low one, which
    // then gets its move and up as well.
    input.PushDown(2, {900.0f, 100.0f});
    input.PushMove(1, {120.0f, 100.0f});
    input.PushMove(2, {950.0f, 100.0f});
    input.PushUp(2, {950.0f, 100.0f});
    input.PushUp(1, {120.0f, 100.0f});
    EXPECT_TRUE(log.empty()) << "touches wait for the input phase";
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"high began 1", "low began 2", "high moved 1", "low moved 2", "low ended 2",
                                             "high ended 1"}));
    // Two downs, two moves and two ups; the list holds the events of the frame, not the fingers.
    EXPECT_EQ(input.FrameTouches().size(), 6u);
    EXPECT_EQ(input.DownCount(), 0u);
}

TEST_F(InputTest, TouchesNoHandlerTakesAreTrackedButGoNowhere) {
    RecordingHandler none("none", log, [](const Touch&) { return false; });
    input.AddHandler(none);
    input.PushDown(4, {10.0f, 20.0f});
    input.PushMove(4, {30.0f, 40.0f});
    Frame();
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(input.Position(4));
    // The position follows the move even though no handler owns the touch.
    EXPECT_EQ(*input.Position(4), glm::vec2(30.0f, 40.0f));
}

TEST_F(InputTest, BrokenSequencesBecomeWholeTouches) {
    RecordingHandler all("all", log, [](const Touch&) { return true; });
    input.AddHandler(all);
    input.PushMove(7, {1.0f, 1.0f});  // never went down
    input.PushUp(8, {1.0f, 1.0f});
    input.PushDown(3, {1.0f, 1.0f});
    // The held touch is cancelled before the new one begins, so a handler sees an end for each
    // beginning. The position is that of the second down.
    input.PushDown(3, {5.0f, 5.0f});  // down again without coming up
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"all began 3", "all cancelled 3", "all began 3"}));
    EXPECT_EQ(*input.Position(3), glm::vec2(5.0f, 5.0f));
}

TEST_F(InputTest, GoingToTheBackgroundCancelsHeldTouches) {
    RecordingHandler all("all", log, [](const Touch&) { return true; });
    input.AddHandler(all);
    input.PushDown(1, {1.0f, 1.0f});
    input.PushDown(2, {2.0f, 2.0f});
    Frame();
    // The cancels go out from this call; no frame runs before the checks.
    world.SetApplicationPaused(true);
    EXPECT_EQ(input.DownCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"all began 1", "all began 2", "all cancelled 1", "all cancelled 2"}));
}

TEST_F(InputTest, HandlersThatLeaveStopHearingAndTheInputMayGoFirst) {
    auto leaving = std::make_unique<RecordingHandler>("leaving", log, [](const Touch&) { return true; });
    input.AddHandler(*leaving);
    input.PushDown(1, {1.0f, 1.0f});
    Frame();
    // Destroying the handler is all it takes to leave. The move and up that follow must not reach
    // the dead object, and the log stays at one entry.
    leaving.reset();
    input.PushMove(1, {2.0f, 2.0f});
    input.PushUp(1, {2.0f, 2.0f});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"leaving began 1"}));

    auto early = std::make_unique<Input>();
    RecordingHandler outliving("outliving", log, [](const Touch&) { return true; });
    early->AddHandler(outliving);
    // The opposite order: the input goes while a handler is still added to it. The handler must
    // not hold on to the dead input, or adding it to another one could fail.
    early.reset();
    input.AddHandler(outliving);  // still usable elsewhere
    input.PushDown(9, {1.0f, 1.0f});
    Frame();
    EXPECT_EQ(log.back(), "outliving began 9");
}

}  // namespace
}  // namespace engine
