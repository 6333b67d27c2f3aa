/*
 * Checks how EventManager delivers events to the methods of components: order, repeated
 * subscriptions, owners that are destroyed, handlers that throw, and changes made during a raise.
 * Handlers append to gCalls, and a test compares that list after raising. The manager is static
 * and outlives a single test, so the fixture shuts it down and sets it up anew around each one.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/base/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Global so that any handler can write to it, whichever component it belongs to; SetUp empties it.
std::vector<std::string> gCalls;

class Listener : public engine::Component {
public:
    explicit Listener(std::string name = "listener") : name(std::move(name)) {}
    void OnLevelStart() { gCalls.push_back(name); }
    void OnOther() { gCalls.push_back(name + ":other"); }
    // Adds a handler to the very event being raised. It does so on every call, so each raise
    // leaves one more OnOther in the table.
    void SubscribeLate() {
        gCalls.push_back(name);
        EventManager::Subscribe(EventName::LevelStart, this, &Listener::OnOther);
    }
    void Throw() { throw std::runtime_error("boom"); }
    std::string name;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shutdown comes first so that Init starts from an empty table, whatever ran before.
        EventManager::Shutdown();
        EventManager::Init();
        gCalls.clear();
    }
    // Runs before the fixture's members are destroyed, so the handlers are gone before the world
    // and the listeners they point to.
    void TearDown() override { EventManager::Shutdown(); }
    Listener& Make(const std::string& name) { return scene.CreateEntity(name).AddComponent<Listener>(name); }

    engine::World world;
    engine::Scene& scene = world.CreateScene("Test");
};

TEST_F(EventManagerTest, RaisingANameWithoutHandlersOrBeforeInitDoesNothing) {
    EXPECT_NO_THROW(EventManager::Raise(EventName::Headshots));
    EventManager::Shutdown();
    Listener& a = Make("a");
    // Raised with no table at all, which does nothing. The Subscribe that follows creates it
    // without an Init, so only the second raise reaches "a".
    EventManager::Raise(EventName::LevelStart);
    EventManager::Subscribe(EventName::LevelStart, &a, &Listener::OnLevelStart);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(gCalls, std::vector<std::string>{"a"}) << "subscribing creates the table";
}

// Subscribing does not look for duplicates, so the same owner and method run once per
// subscription, while Unsubscribe removes every match.
TEST_F(EventManagerTest, TwiceSubscribedRunsTwiceAndOneUnsubscribeRemovesBoth) {
    Listener& a = Make("a");
    EventManager::Subscribe(EventName::LevelStart, &a, &Listener::OnLevelStart);
    EventManager::Subscribe(EventName::LevelStart, &a, &Listener::OnLevelStart);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(gCalls.size(), 2u);
    gCalls.clear();
    // A handler built anew for the same owner and method is the same handler.
    EventManager::Unsubscribe(EventName::LevelStart, EventManager::MakeHandler(&a, &Listener::OnLevelStart));
    EventManager::Raise(EventName::LevelStart);
    EXPECT_TRUE(gCalls.empty());
}

// A handler matches only if both owner and method are the same; the remaining ones keep the order
// in which they subscribed.
TEST_F(EventManagerTest, UnsubscribeKeepsOtherMethodsAndOtherOwners) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    EventManager::Subscribe(EventName::LevelStart, &a, &Listener::OnLevelStart);
    EventManager::Subscribe(EventName::LevelStart, &a, &Listener::OnOther);
    EventManager::Subscribe(EventName::LevelStart, &b, &Listener::OnLevelStart);
    EventManager::Unsubscribe(EventName::LevelStart, &a, &Listener::OnLevelStart);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:other", "b"}));
}

TEST_F(EventManagerTest, ADestroyedOwnerIsSkippedAndItsHandlerDropped) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    for (Listener* l : {&a, &b, &c}) EventManager::Subscribe(EventName::LevelStart, l, &Listener::OnLevelStart);
    b.GetEntity().Destroy();
    world.Tick(1.0f / 60);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "c"}));
    // The raise did more than skip "b": it took its handler out, leaving 2 of 3.
    EXPECT_EQ(EventManager::HandlerCount(EventName::LevelStart), 2u);
}

TEST_F(EventManagerTest, OwnersThatComeAndGoLeaveNoHandlersBehind) {
    // An event that is never raised, subscribed by one short-lived owner after another.
    for (int i = 0; i < 50; ++i) {
        Listener& passing = Make("passing");
        EventManager::Subscribe(EventName::LevelFail, &passing, &Listener::OnLevelStart);
        passing.GetEntity().Destroy();
        world.Tick(1.0f / 60);
    }
    // Each Subscribe clears out handlers whose owners are gone, so the table does not grow to 50.
    // The last one remains because its owner was destroyed after the final Subscribe.
    EXPECT_EQ(EventManager::HandlerCount(EventName::LevelFail), 1u);
}

TEST_F(EventManagerTest, AHandlerAddedDuringARaiseWaitsForTheNextRaise) {
    Listener& a = Make("a");
    EventManager::Subscribe(EventName::LevelStart, &a, &Listener::SubscribeLate);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(gCalls, std::vector<std::string>{"a"});
    gCalls.clear();
    EventManager::Raise(EventName::LevelStart);
    // The second raise subscribes OnOther once more, but only the one added during the first raise
    // runs in it.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "a:other"}));
}

TEST_F(EventManagerTest, AFailingHandlerIsLoggedWithTheEventAndTheOthersRun) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // The failing handler is subscribed first, so "b" being called shows that the raise went on
    // past the exception.
    EventManager::Subscribe(EventName::EnemyDeath, &a, &Listener::Throw);
    EventManager::Subscribe(EventName::EnemyDeath, &b, &Listener::OnLevelStart);
    EventManager::Raise(EventName::EnemyDeath);
    // Removed before the checks: the sink refers to the local errors list, and a failed ASSERT_EQ
    // would leave the test with the sink still in place.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(gCalls, std::vector<std::string>{"b"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("EnemyDeath"), std::string::npos);
}

// A raise inside a handler runs its own handlers to the end before it returns, so "completed"
// stands between the two entries of OnComplete. With a queue it would come last.
TEST_F(EventManagerTest, NestedRaisesAreDeliveredAtOnce) {
    struct Chain : engine::Component {
        void OnComplete() {
            gCalls.push_back("complete");
            EventManager::Raise(EventName::CompletedLevels);
            gCalls.push_back("after nested");
        }
        void OnCompleted() { gCalls.push_back("completed"); }
    };
    auto& chain = scene.CreateEntity("chain").AddComponent<Chain>();
    EventManager::Subscribe(EventName::LevelComplete, &chain, &Chain::OnComplete);
    EventManager::Subscribe(EventName::CompletedLevels, &chain, &Chain::OnCompleted);
    EventManager::Raise(EventName::LevelComplete);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"complete", "completed", "after nested"}));
}

}  // namespace
}  // namespace game
