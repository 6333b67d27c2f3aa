/*
 * Plays shipped levels in the whole game and checks the props that depend on more than themselves:
 * chests with their reward popup, a key carried by an enemy, and the pin that holds the training
 * dummy. Each of these tests boots a game, skips to a level that has the prop if the first one
 * lacks it, finds the prop with InLevel and then starts the level. The last test runs no game: it
 * reads the level files and works out from them how often a player can open the reward chests.
 */
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/physics/ConfigurableJoint.h"
#include "game/bot/AutoplayBot.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/level/CarriedPickup.h"
#include "game/gameplay/level/Chest.h"
#include "game/gameplay/level/Fight_1x1.h"
#include "game/progression/completion/PopupRewardScreen.h"
#include "game/ui/screens/GameplayScreen.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

using testing_progression::LevelEndRun;
constexpr double kFrame = LevelEndRun::kFrame;

// Finds the first such component in the level now loaded, inactive objects included. It throws
// instead of using ASSERT, which cannot be used in a function that returns a value, and gtest
// reports the exception as a failure of the test. The reference belongs to that level, so fetch it
// again after a level change.
template <typename T>
T& InLevel(LevelEndRun& game) {
    T* found = game.Loader().LoadedLevel()->GetComponentInChildren<T>(true);
    if (!found) throw std::runtime_error("the level has no " + engine::TypeName<T>());
    return *found;
}

// Counts the boxes and chests broken.
class BreakLog : public engine::Component {
public:
    int broken = 0;
    void OnCreated() override { EventManager::Subscribe(EventName::BoxesDestroyed, this, &BreakLog::OnBroken); }

private:
    void OnBroken() { ++broken; }
};

TEST(LevelPropsTest, AChestTakesOnlyBlowsAboveItsThresholdAndOffersItsCoinsHalfASecondAfterItBreaks) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    game.SkipToLevel(2);
    ASSERT_EQ(game.Loader().LoadedLevel()->Name(), "Tutorial_03") << "the tutorial level with a chest";
    BreakLog& log = game.World().PersistentScene().CreateEntity("BreakLog").AddComponent<BreakLog>();
    ASSERT_TRUE(game.RunUntilRewardedReady());
    game.StartLevel();
    Chest& chest = InLevel<Chest>(game);
    // Read before any blow, because Strength() goes down with the hits and the later numbers are
    // all measured from this one.
    const float strength = chest.Strength();
    chest.TakeHit(chest.MinimumDamageThreshold());
    EXPECT_EQ(chest.Strength(), strength) << "a blow at the threshold does nothing";
    // Just above the threshold the whole blow counts, not only the 0.5 in excess.
    chest.TakeHit(chest.MinimumDamageThreshold() + 0.5f);
    EXPECT_FLOAT_EQ(chest.Strength(), strength - chest.MinimumDamageThreshold() - 0.5f);
    EXPECT_FALSE(chest.IsDestroy());

    // The chest has already lost some strength, so a blow as large as its starting strength is
    // sure to bring it below zero.
    chest.TakeHit(strength);
    ASSERT_TRUE(chest.IsDestroy());
    EXPECT_EQ(log.broken, 1);
    const double broke = game.Now();
    PopupRewardScreen& popup = *PopupRewardScreen::FindIn(game.Facade().GetGameplayScreen()->GetEntity());
    // The limit of two seconds only stops a run in which the popup fails to appear. The delay
    // itself is checked on the next line, with two frames of slack because the condition is polled
    // while frames pass.
    ASSERT_TRUE(game.RunUntil([&] { return popup.IsShown(); }, 2.0));
    EXPECT_NEAR(game.Now() - broke, Chest::kRewardPopupDelay, 2 * kFrame);
    EXPECT_EQ(popup.CoinsAmount(), chest.CoinsAmount());
    EXPECT_EQ(game.World().GetTime().TimeScale(), 0.0f) << "the game stands still under the popup";
    // The blow lands while the popup is open, and the count must stay at 1: a second event would
    // mean a second break.
    chest.TakeHit(1000.0f);
    EXPECT_EQ(log.broken, 1) << "a chest breaks once";

    // Read after the chest broke and before the claim, so the difference further down is what the
    // claim paid and nothing earlier.
    const double coins = game.Save().GetCurrency(CurrencyType::Soft);
    ASSERT_TRUE(game.RunUntilPressable("ClaimButton"));
    ASSERT_TRUE(game.Press("ClaimButton"));
    ASSERT_TRUE(game.RunUntil([&] { return !popup.IsShown(); }, 30.0));
    EXPECT_EQ(game.Save().GetCurrency(CurrencyType::Soft), coins + chest.CoinsAmount());
    EXPECT_EQ(game.World().GetTime().TimeScale(), 1.0f);
}

TEST(LevelPropsTest, TheAutoplayPlayerSmashesTheLevelChestBeforeTheLastEnemyFalls) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    game.SkipToLevel(2);
    // Looked up before the bot starts, since the chest is to be judged after the fight, when the
    // level is complete but still loaded.
    Chest& chest = InLevel<Chest>(game);
    AutoplayBot::Create(game.World());
    ASSERT_TRUE(game.RunUntil([&] { return game.CurrentState() == GameState::LevelComplete; }, 180.0));
    EXPECT_TRUE(chest.IsDestroy()) << "strength left " << chest.Strength();
    const double coins = game.Save().GetCurrency(CurrencyType::Soft);
    // At least, not exactly, so that coins earned elsewhere in the level do not fail the test.
    EXPECT_GE(coins, chest.CoinsAmount()) << "its coins were claimed";
}

TEST(LevelPropsTest, AKeyRidesOnItsEnemyAndStaysWhereItWasWhenTheEnemyDies) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    game.SkipToLevel(8);
    ASSERT_EQ(game.Loader().LoadedLevel()->Name(), "Level_06") << "the level whose key rides on an enemy";
    const CarriedPickup& key = InLevel<CarriedPickup>(game);
    game.StartLevel();
    game.Run(1.0);
    // The key hands out its carrier as const, but OnDeath changes the enemy, so the const has to
    // be cast away here.
    EnemyFacade& carrier = const_cast<EnemyFacade&>(*key.CarrierFacade());
    // Worked out anew on each call from where the root bone is now. The same expression therefore
    // gives the place the key should ride at before the death, and shows afterwards how far the
    // body has gone.
    const auto over = [&] { return carrier.RootBone()->Position() + glm::vec3(0.0f, key.Height, 0.0f); };
    EXPECT_LT(glm::length(key.GetTransform().Position() - over()), 1e-3f);

    carrier.OnDeath();
    const glm::vec3 left = key.GetTransform().Position();
    engine::RigidBody& hip = *carrier.RootBone()->GetEntity().GetComponent<engine::RigidBody>();
    // The dead body is thrown on purpose. If it merely dropped on the spot, a key that still
    // followed it could look as if it had stayed.
    hip.SetVelocity({-4.0f, 2.0f, 0.0f});
    game.Run(0.5);
    EXPECT_GT(glm::length(over() - left), 0.3f) << "the body was thrown away";
    // Exact equality is meant: a released key may not drift even slightly.
    EXPECT_EQ(key.GetTransform().Position(), left);
}

TEST(LevelPropsTest, TheOneOnOnePinHoldsTheDummyToItsPostFromTheLevelStart) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    Fight_1x1& pin = InLevel<Fight_1x1>(game);
    engine::ConfigurableJoint* joint = pin.ConfigurableJoint();
    ASSERT_NE(joint, nullptr) << "the pinned part got its joint when the level was made";
    // Until the level starts the joint exists but is tied to no other body, so the start is what
    // connects it.
    EXPECT_EQ(joint->ConnectedBody(), nullptr);
    const glm::vec3 post = pin.GetTransform().Position();

    game.StartLevel();
    EXPECT_EQ(joint->ConnectedBody(), pin.Rigidbody());
    EXPECT_FALSE(joint->AutoConfigureConnectedAnchor());
    // With automatic anchors off, a zero anchor puts the fixed end at the origin of the pin's own
    // body, so the post is where the pin stands.
    EXPECT_EQ(joint->ConnectedAnchor(), glm::vec3(0.0f));
    engine::RigidBody& hip = *joint->GetComponent<engine::RigidBody>();
    // About 6.7 units a second. Unpinned, the body would travel far beyond the allowed play within
    // the two seconds below.
    hip.SetVelocity({6.0f, 3.0f, 0.0f});
    game.Run(2.0);
    EXPECT_LT(glm::length(hip.Position() - post), pin.Play + 0.15f) << "a shove moves it no farther than its play";
}

// The keys a level holds: lying about, in boxes or riding on enemies.
int KeysIn(const std::string& levelKey) {
    // Drops the part up to the slash: Levels/Level_06 becomes Level_06.json in the levels folder.
    // A key without a slash is kept whole, because npos + 1 wraps round to 0.
    const std::filesystem::path file =
        engine::ContentRoot::Path() / "levels" / (levelKey.substr(levelKey.find('/') + 1) + ".json");
    nlohmann::json level;
    std::string error;
    if (!engine::ReadJsonFile(file, level, error)) throw std::runtime_error(error);
    int keys = 0;
    for (const auto& object : level["objects"]) {
        const std::string name = object["template"];
        // The contains test must come first, as reading a missing member of a const JSON object
        // with [] is undefined. The fallback in value covers objects that are tuned but hold
        // nothing.
        const bool boxed = object.contains("tuning") && object["tuning"].value("contains", "") == "Pickups/Key";
        keys += name == "Pickups/Key" || boxed;
    }
    return keys;
}

TEST(LevelPropsTest, TheShippedKeysOpenTheChestsEveryThreeToFourLevels) {
    nlohmann::json sequence;
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(engine::ContentRoot::Path() / "levels" / "LevelSequence.json", sequence, error))
        << error;
    // The first pass and twice round the repeating levels, in the order they are played.
    std::vector<std::string> played;
    // The repeating list is played three times so that the gaps are also checked across the seam
    // where it ends and begins again.
    for (const char* list : {"tutorialLevels", "startingLevels", "repeatingLevels", "repeatingLevels", "repeatingLevels"}) {
        for (const auto& key : sequence[list]) played.push_back(key);
    }
    std::vector<int> keys;
    for (const std::string& level : played) {
        keys.push_back(KeysIn(level));
        EXPECT_LE(keys.back(), 1) << level << ": one key a level at most";
    }
    // Visits of a player who takes every key: one each time a third key is held at a level's end.
    std::vector<size_t> visits;
    int held = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        // With keys 1, 1, 0, 1 the held count goes 1, 2, 2, 3, so the visit comes after level 4
        // and the count starts again at 0. The cap matters only if a level holds several keys,
        // which is reported above but does not stop the test.
        held = std::min(3, held + keys[i]);
        if (held == 3) {
            visits.push_back(i + 1);
            held = 0;
        }
    }
    // An assertion that stops the test, since front() on an empty list is undefined and a gap
    // needs two visits.
    ASSERT_GE(visits.size(), 2u);
    EXPECT_LE(visits.front(), 4u) << "the first visit, which pays a skin, comes early";
    for (size_t i = 1; i < visits.size(); ++i) {
        // Visits are stored in rising order, so the unsigned subtraction cannot wrap. Visits after
        // levels 4 and 8 give a gap of 4.
        const size_t gap = visits[i] - visits[i - 1];
        EXPECT_TRUE(gap >= 3 && gap <= 4) << "visits after levels " << visits[i - 1] << " and " << visits[i];
    }
}

}  // namespace
}  // namespace game
