/*
 * Builds level content straight from JSON or by hand and checks the resulting objects: the level
 * root with its facade, ad placements, the progress bar and the timer. The builder tests go from
 * text through a temporary folder and the file reader to LevelBuilder, in a bare world without a
 * game session. The progress tests need a booted game, because the indicators follow its level
 * sequence and saved level. Events are raised by hand where a component reacts to them, so a state
 * must be set before its event.
 */
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/base/EventManager.h"
#include "game/core/level/LevelBuilder.h"
#include "game/core/level/LevelFacade.h"
#include "game/core/level/LevelFileReader.h"
#include "game/core/level/PlaceholderObject.h"
#include "game/core/level/ProgressController.h"
#include "game/core/level/Timer.h"
#include "game/services/config/RemoteConfigs.h"
#include "game/services/vexaro/VexaroContext.h"
#include "tests/game/core/LevelTestWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace game::testing_levels {
namespace {

// Keeps the value that the template read from its tuning node, so the test can read it back from
// the built entity.
class Tuned : public engine::Component {
public:
    explicit Tuned(int health) : health(health) {}
    int health;
};

class LevelBuilderTest : public ::testing::Test {
protected:
    // EventManager is reached through static calls and so outlives any one fixture. Shutting it
    // down on both sides keeps subscriptions from one test out of the next.
    void SetUp() override { EventManager::Shutdown(); }
    void TearDown() override { EventManager::Shutdown(); }

    // Writes the text as levels/L.json and reads it back under the key "Levels/L", so the built
    // root is called "L". The Cave environment is written each time, which lets any level text
    // name "Environments/Cave" as its own.
    LevelFile Read(const std::string& text) {
        folder.Write("levels/L.json", text);
        folder.Write("environments/Cave.json", EnvironmentText());
        engine::AssetLoader assets;
        assets.Mount("Levels", folder.Path() / "levels");
        assets.Mount("Environments", folder.Path() / "environments");
        return LevelFileReader::Read(assets.LoadNow("Levels/L"), assets);
    }

    testing_support::TempContentFolder folder;
    engine::World world;
    engine::Templates templates;
};

TEST_F(LevelBuilderTest, RegisteredTemplatesGetTheirTuningAndOthersStandAsPlaceholders) {
    templates.RegisterTunedTemplate("Enemies/Swordsman",
                                    [](engine::Scene& scene, engine::Transform* parent, const engine::ContentNode& tuning)
                                        -> engine::Entity& {
                                        engine::Entity& entity = scene.CreateEntity("Swordsman", parent);
                                        // The 100 is the fallback for a level without a health
                                        // value. The level below gives 140, so finding 140 proves
                                        // that the tuning node reached the template.
                                        entity.AddComponent<Tuned>(tuning.Int("health", 100));
                                        return entity;
                                    });
    const LevelFile level = Read(R"({"type": "Swordman", "customEnvironment": "Environments/Cave",
        "player": {"template": "Player/Hero", "position": [0, 0, -1]},
        "objects": [{"template": "Enemies/Swordsman", "position": [2, 0, 8], "rotationY": 90, "tuning": {"health": 140}},
                    {"template": "Pickups/Coin", "name": "FirstCoin", "position": [1, 0.5, 3], "scale": [2, 2, 2]}]})");
    engine::Scene& scene = world.CreateScene("Game");
    engine::Entity& parent = scene.CreateEntity("Content");
    // Only the swordsman has a registered template at this point; the hero and the coin have none,
    // and the build still has to succeed.
    engine::Entity& root = LevelBuilder::Build(level, templates, scene, &parent.GetTransform());

    EXPECT_EQ(root.Name(), "L");
    EXPECT_EQ(root.GetTransform().Parent(), &parent.GetTransform());
    ASSERT_NE(root.GetComponent<LevelFacade>(), nullptr);
    EXPECT_EQ(root.GetComponent<LevelFacade>()->CustomEnvironment(), EnvironmentData::FromKey("Environments/Cave"));
    EXPECT_EQ(LevelFacade::Instance(), root.GetComponent<LevelFacade>());

    // The player entry has no name, so the object is found under the last part of its template
    // key, "Player/Hero".
    engine::Transform* hero = root.GetTransform().Find("Hero");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->GetEntity().GetComponent<PlaceholderObject>(), nullptr);
    EXPECT_EQ(hero->GetEntity().GetComponent<PlaceholderObject>()->TemplateKey, "Player/Hero");
    EXPECT_EQ(hero->LocalPosition(), glm::vec3(0, 0, -1));

    engine::Transform* swordsman = root.GetTransform().Find("Swordsman");
    ASSERT_NE(swordsman, nullptr);
    // An object made by a registered template must not carry the placeholder marker as well.
    EXPECT_EQ(swordsman->GetEntity().GetComponent<PlaceholderObject>(), nullptr);
    ASSERT_NE(swordsman->GetEntity().GetComponent<Tuned>(), nullptr);
    EXPECT_EQ(swordsman->GetEntity().GetComponent<Tuned>()->health, 140);
    EXPECT_EQ(swordsman->LocalPosition(), glm::vec3(2, 0, 8));
    // A turn of 90 degrees about Y swings forward from +Z to +X. The comparison has a tolerance
    // because the rotation goes through floating-point trigonometry.
    const glm::vec3 forward = swordsman->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    // An explicit name wins over the one taken from the key, so this object is "FirstCoin" and not
    // "Coin", while its placeholder still keeps the full template key.
    engine::Transform* coin = root.GetTransform().Find("FirstCoin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetEntity().GetComponent<PlaceholderObject>()->TemplateKey, "Pickups/Coin");
    EXPECT_EQ(coin->LocalScale(), glm::vec3(2.0f));
}

// Throws from its creation callback, which makes the template fail after its entity already exists
// in the scene.
class Faulty : public engine::Component {
public:
    void OnCreated() override { throw engine::ConfigurationError("faulty template"); }
};

TEST_F(LevelBuilderTest, ATemplateFailingWhileCreatedLeavesTheSceneOutOfItsBatch) {
    templates.RegisterTemplate("Enemies/Swordsman", [](engine::Scene& scene, engine::Transform* parent) -> engine::Entity& {
        engine::Entity& entity = scene.CreateEntity("Swordsman", parent);
        entity.AddComponent<Faulty>();
        return entity;
    });
    // The standard level text contains an "Enemies/Swordsman", so the build is certain to run the
    // faulty template.
    const LevelFile level = Read(LevelText());
    engine::Scene& scene = world.CreateScene("Game");
    EXPECT_THROW(LevelBuilder::Build(level, templates, scene, nullptr), engine::ConfigurationError);
    // The error passes through Build to the caller, yet the batch must be closed on the way out. A
    // scene left in its batch would carry that state into whatever is created in it next.
    EXPECT_FALSE(scene.InBatch());
}

// Runs the builder fixture once for each value of the ad flag.
class AdPlacementFlagTest : public LevelBuilderTest, public ::testing::WithParamInterface<int> {};

TEST_P(AdPlacementFlagTest, PlacementsShowOnlyWithTheRemoteFlagAndTakeClicksOnlyDuringPlay) {
    VexaroContextOptions options;
    VexaroContext context(options);
    // The flag is set before the build because the visibility of the placements is checked right
    // after it, with no event in between.
    context.LocalRemoteConfig().Set(RemoteConfigs::kInGameAdsEnabled, GetParam());
    const LevelFile level = Read(R"({"type": "Default",
        "player": {"template": "Player/Hero", "position": [0, 0, 0]},
        "objects": [{"template": "Enemies/Swordsman", "position": [0, 0, 8]}],
        "adPlacements": [{"position": [0, 3, 20], "size": [6, 3]}, {"position": [4, 3, 20], "size": [2, 1]}]})");
    engine::Scene& scene = world.CreateScene("Game");
    LevelFacade& facade = *LevelBuilder::Build(level, templates, scene, nullptr).GetComponent<LevelFacade>();

    ASSERT_NE(facade.AdPlacementsParent(), nullptr);
    // Only the value 1 shows the placements. The run with 2 proves that the flag is compared with
    // 1 and not merely tested for being non-zero.
    EXPECT_EQ(facade.AdPlacementsParent()->ActiveSelf(), GetParam() == 1);
    ASSERT_EQ(facade.AdPlacements().size(), 2u);
    EXPECT_EQ(facade.AdPlacements()[0]->Size, glm::vec2(6, 3));
    // True only when both placements take clicks. After the expected false values this does not
    // tell whether one of them still did.
    auto clickable = [&] {
        return facade.AdPlacements()[0]->IsClickable() && facade.AdPlacements()[1]->IsClickable();
    };
    EXPECT_FALSE(clickable());
    // LevelStart comes twice to show that clicks return after a failed level and are not switched
    // off for good. The expectations do not depend on the flag: clickability follows the events
    // even when the parent is hidden.
    for (auto [event, expected] : {std::pair{EventName::LevelStart, true}, std::pair{EventName::LevelFail, false},
                                   std::pair{EventName::LevelStart, true}, std::pair{EventName::LevelComplete, false}}) {
        EventManager::Raise(event);
        EXPECT_EQ(clickable(), expected) << ToString(event);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, AdPlacementFlagTest, ::testing::Values(0, 1, 2));

class ProgressControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        // Levels 3 to 7 are the starting levels, 8 and up repeat two levels.
        game.Levels().SetSequence(Sequence(
            {Entry("T0"), Entry("T1"), Entry("T2")},
            {Entry("S0"), Entry("S1", LevelType::WithChest), Entry("S2", LevelType::Archer),
             Entry("S3", LevelType::Bomber), Entry("S4", LevelType::BOOS_LEVEL)},
            {Entry("R0", LevelType::Swordman), Entry("R1")}, {"Environments/E"}));
    }

    // A menu with the given number of indicators, each a bar with an icon under it.
    ProgressController& BuildMenu(int indicators) {
        engine::Scene& scene = game.World().CreateScene("Menu");
        // The whole menu is put together inside one batch, so the controller has its image,
        // sprites and indicators before the batch ends.
        scene.BeginBatch();
        engine::Entity& root = scene.CreateEntity("Progress");
        controller = &root.AddComponent<ProgressController>();
        std::vector<ProgressIndicator*> list;
        for (int i = 0; i < indicators; ++i) {
            engine::Entity& bar = scene.CreateEntity("Indicator" + std::to_string(i), &root.GetTransform());
            engine::RectTransform& rect = bar.AddComponent<engine::RectTransform>();
            // A height of 80 is the full size that the tests compare against; an indicator for a
            // special level shrinks to 60.
            rect.SizeDelta = {40.0f, 80.0f};
            engine::Image& icon = scene.CreateEntity("Icon", &bar.GetTransform()).AddComponent<engine::Image>();
            ProgressIndicator& indicator = bar.AddComponent<ProgressIndicator>();
            indicator.SetParts(rect, icon);
            list.push_back(&indicator);
        }
        nextZone = &scene.CreateEntity("NextZone", &root.GetTransform()).AddComponent<engine::Image>();
        controller->SetNextZoneImage(*nextZone);
        controller->SetLevelZonesSprites({"Zones/Forest", "Zones/Desert", "Zones/Snow"});
        try {
            controller->SetProgressIndicators(list);
        } catch (...) {
            // SetProgressIndicators throws when the list is too short. The batch is closed before
            // the error goes on, so a refused menu does not leave its scene half open.
            scene.EndBatch();
            throw;
        }
        scene.EndBatch();
        return *controller;
    }

    LevelTestWorld game;
    ProgressController* controller = nullptr;
    engine::Image* nextZone = nullptr;
};

TEST_F(ProgressControllerTest, ShowsTheBlockOfTheCurrentLevelWithItsTypesAndTheNextZone) {
    // The bar shows blocks of five levels, and level 7 lies in the block 5 to 9. Those are S2, S3
    // and S4, then R0 and R1 from the repeating list, which gives the five types below. Level 7 is
    // the third of the block, so index 2 pulses.
    game.SetOverallLevel(7);
    BuildMenu(5);
    const std::vector<LevelType> expected = {LevelType::Archer, LevelType::Bomber, LevelType::BOOS_LEVEL,
                                             LevelType::Swordman, LevelType::Default};
    const std::vector<std::string> icons = {"Icons/Archer", "Icons/Bomber", "Icons/Boss", "Icons/Swordman", ""};
    ASSERT_EQ(controller->ProgressIndicators().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        ProgressIndicator& indicator = *controller->ProgressIndicators()[i];
        const bool special = expected[i] != LevelType::Default;
        EXPECT_EQ(controller->GetLevelType(5 + static_cast<int>(i)), expected[i]);
        EXPECT_FLOAT_EQ(indicator.Indicator()->SizeDelta.y, special ? 60.0f : 80.0f) << i;
        EXPECT_FLOAT_EQ(indicator.Indicator()->SizeDelta.x, 40.0f);
        EXPECT_EQ(indicator.Icon()->GetEntity().ActiveSelf(), special) << i;
        // A default level hides its icon, so whatever sprite it holds is of no interest.
        if (special) {
            EXPECT_EQ(indicator.Icon()->Sprite, icons[i]);
        }
        EXPECT_EQ(indicator.IsAnimationPlaying(), i == 2) << i;
    }
    // Level 7 is in block 7 / 5 = 1 and shows the sprite at index 1; level 10 further down is in
    // block 2 and shows index 2.
    EXPECT_EQ(nextZone->Sprite, "Zones/Desert");

    // The next block starts after a load: its first indicator pulses, the others rest at full size.
    game.SetOverallLevel(10);
    // The saved level has already moved to 10 when the event comes, so the refresh reads the new
    // block, 10 to 14, whose first level is the current one.
    EventManager::Raise(EventName::LevelLoadingCompleted);
    for (size_t i = 0; i < 5; ++i) {
        ProgressIndicator& indicator = *controller->ProgressIndicators()[i];
        EXPECT_EQ(indicator.IsAnimationPlaying(), i == 0) << i;
        if (i != 0) {
            // The indicator at index 2 was pulsing before. Its scale must be back at exactly one,
            // not stuck at the point where the pulse was stopped.
            EXPECT_EQ(indicator.Indicator()->GetTransform().LocalScale(), glm::vec3(1.0f));
        }
    }
    EXPECT_EQ(nextZone->Sprite, "Zones/Snow");
}

TEST_F(ProgressControllerTest, RefusesFewerThanFiveIndicatorsAndUnknownTypes) {
    // The refused menu stays behind in its own scene; the next call makes a new scene and replaces
    // the controller pointer.
    EXPECT_THROW(BuildMenu(4), engine::ConfigurationError);
    ProgressController& menu = BuildMenu(5);
    // 17 is cast past the named level types to reach the branch for a type that has no look of its
    // own.
    EXPECT_THROW(menu.ProgressIndicators()[0]->SetState(static_cast<LevelType>(17)), std::invalid_argument);
}

TEST(TimerTest, EmptiesOverItsTimeTurnsRedInTheLastThirdAndHidesAtTheEnd) {
    engine::World world;
    engine::TweenSystem tweens;
    // This world is bare, without a game session, so the tween system has to be added by hand.
    world.AddSystem(tweens);
    engine::Scene& scene = world.CreateScene("S");
    scene.BeginBatch();
    engine::Entity& root = scene.CreateEntity("Timer");
    engine::Entity& content = scene.CreateEntity("Content", &root.GetTransform());
    engine::Image& fill = scene.CreateEntity("Fill", &content.GetTransform()).AddComponent<engine::Image>();
    fill.Colour = {1.0f, 1.0f, 1.0f, 1.0f};
    Timer& timer = root.AddComponent<Timer>();
    timer.SetParts(content, fill);
    scene.EndBatch();
    // The timer hides its content as soon as it is set up; nothing shows until a countdown starts.
    EXPECT_FALSE(content.ActiveSelf());

    // SetTimeAndStart only yields the sequence, and StartSequence runs it. The content is visible
    // at once, before any time has passed.
    engine::SequenceHandle handle = timer.StartSequence(timer.SetTimeAndStart(3.0f));
    EXPECT_TRUE(content.ActiveSelf());
    world.Advance(1.5);
    EXPECT_NEAR(fill.FillAmount, 0.5f, 0.02f);
    // Half of the three seconds is left and the reddening covers only the last one, so the fill is
    // still pure white.
    EXPECT_EQ(fill.Colour, glm::vec4(1.0f));
    world.Advance(1.0);  // 0.5 s left: halfway to red
    // After 2.5 of 3 seconds the fill is 0.5 / 3, or one sixth. The colour bounds are wide because
    // only a value clearly between white and red matters.
    EXPECT_NEAR(fill.FillAmount, 1.0f / 6.0f, 0.02f);
    EXPECT_LT(fill.Colour.g, 0.9f);
    EXPECT_GT(fill.Colour.g, 0.1f);
    // The steps add up to 3.1 seconds, just past the end, so the sequence has finished and not
    // merely come close.
    world.Advance(0.6);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(content.ActiveSelf());
    EXPECT_NEAR(fill.Colour.g, 0.0f, 1e-4f);

    // Used again, it starts from its own colour.
    timer.StartSequence(timer.SetTimeAndStart(1.0f));
    // The last run left the fill red. White here means that the starting colour was kept and put
    // back, and was not read again from the image.
    EXPECT_EQ(fill.Colour, glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(fill.FillAmount, 1.0f);
}

}  // namespace
}  // namespace game::testing_levels
