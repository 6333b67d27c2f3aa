/*
 * Boots the game once for each shipped level and measures where the fighters and their health bars
 * land on the screen. The fixture writes a save whose counters select the level, boots, and lets
 * the bot play until the gameplay camera is live and has finished blending. The same checks then
 * run twice, at the start of the fight and five seconds later, because the camera has to keep up
 * with moving bodies.
 */
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/core/CameraController.h"
#include "game/core/ContentLoader.h"
#include "game/session/GameSession.h"
#include "game/core/GameStateManager.h"
#include "game/core/camera/CameraBrain.h"
#include "game/core/camera/CameraFollowTarget.h"
#include "game/core/camera/CameraSettings.h"
#include "game/gameplay/enemy/BossHealthHud.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

struct LevelCase {
    const char* level;
    int tutorial;  // the save's counters that make this level the next one played
    int starting;
    int overall;
};

// The framed parts of a body: its head, hip and shins.
void FindParts(const engine::Transform& node, std::vector<glm::vec3>& points) {
    // Looks at all descendants but not at the starting node. The search goes on below a match, so
    // a part that hangs under another part is found too.
    for (const engine::Transform* child : node.Children()) {
        const std::string& name = child->GetEntity().Name();
        // The names must match exactly. A body with none of them ends up without points, which the
        // caller treats as a failure.
        if (name == "Head" || name == "Hip" || name == "ShinL" || name == "ShinR") points.push_back(child->Position());
        FindParts(*child, points);
    }
}

class FramingTest : public ::testing::TestWithParam<LevelCase> {
protected:
    // The save has to be written before Boot(). The stream is a temporary that closes at the end
    // of its statement, so the file is complete by then. Doubled braces are fmt's way to write a
    // single one: Tutorial_02 gives {"TutorialLevel":1,"StartingLevel":0,"OverallLevel":1}.
    void SetUp() override {
        const LevelCase& level = GetParam();
        std::ofstream(_game.DataDir() / "SaveData.json")
            << fmt::format(R"({{"TutorialLevel":{},"StartingLevel":{},"OverallLevel":{}}})", level.tutorial, level.starting,
                           level.overall);
        _game.Boot();
    }

    engine::World& World() { return _game.World(); }
    // Uses the result without a check, so call it only once Fighting() has been true.
    GameStateManager& State() { return *World().FindFirstOfType<GameStateManager>(true); }

    // Polled from the first frame on, when the manager or the cameras may not exist yet, so each
    // missing piece counts as "not yet". A running blend counts as "not yet" too, since the view
    // is then still a mix of two cameras.
    bool Fighting() {
        const auto* state = World().FindFirstOfType<GameStateManager>(true);
        const auto* cameras = World().FindFirstOfType<CameraController>(true);
        const CameraBrain* brain = cameras ? cameras->Brain() : nullptr;
        return state && brain && state->CurrentGameState() == GameState::Gameplay &&
               brain->LiveCamera() == cameras->GetCameraByType(CameraType::Gameplay) && !brain->IsBlending();
    }

    // Every living body's head, hip and shins through the camera the frame is drawn with.
    void ExpectEveryoneInTheSafeArea(const char* when) {
        const auto* render = World().FindSystem<engine::RenderSystem>();
        // An ASSERT in a helper leaves only the helper. The test goes on after it, though it is
        // already marked as failed.
        ASSERT_NE(render, nullptr);
        const glm::vec2 screen = render->ScreenSize();
        const FramingSettings framing = CameraSettings::LoadDefault().Framing;
        // The camera eases towards its framing, so a body moving fast may lag a little behind it.
        constexpr float kSlack = 0.03f;
        // The slack widens the area on each side. On a screen 540 wide, a SafeLeft of 0.10 would
        // put the left limit at 540 * 0.07 = 37.8 pixels instead of 54.
        const glm::vec2 low(screen.x * (framing.SafeLeft - kSlack), screen.y * (framing.SafeTop - kSlack));
        const glm::vec2 high(screen.x * (1.0f - framing.SafeRight + kSlack), screen.y * (1.0f - framing.SafeBottom + kSlack));
        struct Body {
            std::string name;
            std::vector<glm::vec3> points;
        };
        std::vector<Body> bodies;
        CameraFollowTarget* hero = World().FindFirstOfType<CameraFollowTarget>();
        ASSERT_NE(hero, nullptr);
        bodies.push_back({"the hero", {}});
        // The follow target is one part of the hero, so the search starts from its parent to reach
        // the other parts. Enemies are searched from their own transform.
        FindParts(*hero->GetTransform().Parent(), bodies.back().points);
        for (const EnemyFacade* enemy : World().FindAllOfType<EnemyFacade>()) {
            if (enemy->IsDead()) continue;
            bodies.push_back({enemy->GetEntity().Name(), {}});
            FindParts(enemy->GetTransform(), bodies.back().points);
        }
        // The hero is always in the list, so two bodies mean at least one living enemy. Without
        // this check an empty arena would pass.
        ASSERT_GE(bodies.size(), 2u) << when << ": no living enemy";
        for (const Body& body : bodies) {
            // Without points the loop below would check nothing and the body would pass unseen,
            // for example after its parts were renamed.
            ASSERT_FALSE(body.points.empty()) << body.name;
            for (const glm::vec3& point : body.points) {
                const std::optional<glm::vec3> shown = render->WorldToScreenPoint(point);
                ASSERT_TRUE(shown.has_value());
                // Checked apart from x and y, because a point behind the camera can still project
                // to a place inside the screen.
                EXPECT_GT(shown->z, 0.0f) << when << ": " << body.name << " is behind the camera";
                EXPECT_TRUE(shown->x >= low.x && shown->x <= high.x && shown->y >= low.y && shown->y <= high.y)
                    << GetParam().level << " " << when << ": " << body.name << " shows at " << shown->x << "," << shown->y
                    << ", outside the safe area " << low.x << "," << low.y << " - " << high.x << "," << high.y;
            }
        }
    }

    // The enemies' bars are at least 6 pixels tall on the 540 x 960 screen and never overlap.
    void ExpectReadableBars(const char* when) {
        // Bars are placed as each frame runs, from the camera of the frame before.
        std::vector<engine::UiRect> shown;
        for (const EnemyFacade* enemy : World().FindAllOfType<EnemyFacade>()) {
            const HealthBarUI* bar = enemy->IsDead() ? nullptr : enemy->HealthController()->HealthBar();
            // Bars that are hidden or have not been placed yet have no rectangle to measure and
            // are left out.
            if (!bar || !bar->IsActiveAndEnabled() || !bar->ScreenRect()) continue;
            EXPECT_GE(bar->ScreenRect()->Size().y, 6.0f) << when << ": " << enemy->GetEntity().Name();
            shown.push_back(*bar->ScreenRect());
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 compares each pair once and no bar with itself.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                // Two bars overlap only if they do so on both axes. The comparisons are strict, so
                // bars that merely touch, such as 0 to 100 beside 100 to 200, pass.
                const bool overlap = shown[i].min.x < shown[j].max.x && shown[j].min.x < shown[i].max.x &&
                                     shown[i].min.y < shown[j].max.y && shown[j].min.y < shown[i].max.y;
                EXPECT_FALSE(overlap) << GetParam().level << " " << when << ": two enemy bars overlap";
            }
        }
    }

    void Run(double seconds) {
        // Counts in steps of a sixtieth of a second, so 5 s come to about 300 steps.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) _game.Step();
    }

    // The options are set while the fixture is built, before SetUp() writes the save and boots.
    testing_game::HeadlessGame _game{[](SessionOptions& options) {
        options.autoplay = true;
        options.seed = 1;
    }};
};

// Every shipped level: once the fight's camera has taken over, and five seconds of the bot later.
TEST_P(FramingTest, TheHeroAndEveryLivingEnemyStayInTheSafeArea) {
    _game.RunUntil([&] { return Fighting(); }, 30.0);
    // The wait above may also end because its 30 s are up, so the condition is asked once more.
    ASSERT_TRUE(Fighting()) << "the fight's camera never took over";
    engine::Entity* level = World().ProjectContainer().Resolve<ContentLoader>("test").LoadedLevel();
    ASSERT_NE(level, nullptr);
    // Guards the table at the end of the file: if the counters selected another level, the checks
    // would pass or fail under the wrong name.
    ASSERT_EQ(level->Name(), GetParam().level) << "the save's counters chose another level";
    ExpectEveryoneInTheSafeArea("at the start");
    ExpectReadableBars("at the start");
    const BossHealthHud* boss = World().FindFirstOfType<BossHealthHud>(true);
    ASSERT_NE(boss, nullptr);
    // The boss levels are listed by name, so a new one has to be added here or the expectation
    // below fails for it.
    const bool bossLevel = std::string(GetParam().level) == "Level_05" || std::string(GetParam().level) == "Level_11";
    EXPECT_EQ(boss->IsShown(), bossLevel) << "the boss bar shows on boss levels only";
    if (bossLevel) {
        EXPECT_EQ(boss->ShownName(), "Ironjaw the Warlord");
    }
    Run(5.0);
    // The bot may win or lose within the five seconds. The framing rules are meant for the fight,
    // so the second round of checks is then left out.
    if (State().CurrentGameState() != GameState::Gameplay) return;
    ExpectEveryoneInTheSafeArea("after 5 s");
    ExpectReadableBars("after 5 s");
}

// The third counter rises by one with each row. The first stops at 3 after the tutorials and the
// second at 5 from Level_06 on, so from Level_07 the third alone tells the levels apart.
INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, FramingTest,
    ::testing::Values(LevelCase{"Tutorial_01", 0, 0, 0}, LevelCase{"Tutorial_02", 1, 0, 1}, LevelCase{"Tutorial_03", 2, 0, 2},
                      LevelCase{"Level_01", 3, 0, 3}, LevelCase{"Level_02", 3, 1, 4}, LevelCase{"Level_03", 3, 2, 5},
                      LevelCase{"Level_04", 3, 3, 6}, LevelCase{"Level_05", 3, 4, 7}, LevelCase{"Level_06", 3, 5, 8},
                      LevelCase{"Level_07", 3, 5, 9}, LevelCase{"Level_08", 3, 5, 10}, LevelCase{"Level_09", 3, 5, 11},
                      LevelCase{"Level_10", 3, 5, 12}, LevelCase{"Level_11", 3, 5, 13}, LevelCase{"Level_12", 3, 5, 14},
                      LevelCase{"Level_13", 3, 5, 15}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace game
