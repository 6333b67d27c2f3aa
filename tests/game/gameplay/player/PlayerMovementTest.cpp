/*
 * Presses and drags through the real input path and checks what the hero's body does: where the
 * weapon goes on the screen, how the push scales, and which masses, gravity flags and joint
 * springs hold in each game state. A drag passes from the joystick through the camera's stick
 * mapping to a push in the world, which acts on the body only during gameplay. Body values are
 * captured before and after a change and compared, so the tests don't repeat the authored numbers.
 * Two smaller tests check the stick mapping and the settings switcher without booting the game.
 */
#include "game/core/CameraController.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "tests/game/gameplay/player/HeroRun.h"

#include <glm/gtc/constants.hpp>

#include <vector>

namespace game::testing_player {
namespace {

using State = GameState;

class PlayerMovementTest : public HeroRun {
protected:
    // A snapshot of the values that change with the movement state: the masses, and the springs of
    // the hip's joint.
    struct BuiltValues {
        std::vector<float> masses;
        float rootX = 0.0f;
        float rootYZ = 0.0f;
    };

    std::vector<engine::RigidBody*> Bodies() {
        std::vector<engine::RigidBody*> bodies;
        // Snapshots are compared position by position, so they rely on this walk visiting the
        // units in the same order each time.
        for (MovementSettingsUnitBase* unit : Hero().GetComponentsInChildren<MovementSettingsUnitBase>(true)) {
            bodies.push_back(unit->Rigidbody());
        }
        return bodies;
    }
    BuiltValues Current() {
        BuiltValues values;
        for (engine::RigidBody* body : Bodies()) values.masses.push_back(body->Mass());
        values.rootX = RootJoint().AngularXDrive().PositionSpring;
        values.rootYZ = RootJoint().AngularYZDrive().PositionSpring;
        return values;
    }
};

// A drag held one way for half a second moves the weapon that way on the screen, through the real
// camera, for each of the gameplay cameras; the push stays in the world's X-Y plane.
enum class GameplayCamera { Default, Alternative1, Alternative2 };

struct DragCase {
    const char* name;
    GameplayCamera camera;
    glm::vec2 drag;  // the stick's deflection, right and up positive
};

class ScreenDragTest : public PlayerMovementTest, public ::testing::WithParamInterface<DragCase> {
protected:
    CameraController& Cameras() { return *World().FindFirstOfType<CameraController>(true); }
    // The alternatives take the place of the camera registered for gameplay, so this has to run
    // before the view settles on that camera. Default leaves the registered one alone.
    void UseCamera(GameplayCamera camera) {
        if (camera == GameplayCamera::Alternative1) Cameras().SetCameraByType(CameraType::Gameplay, *Cameras().CameraABTest1());
        if (camera == GameplayCamera::Alternative2) Cameras().SetCameraByType(CameraType::Gameplay, *Cameras().CameraABTest2());
    }
    // Where a world point shows on a phone's screen through the view the game draws, pixels with y down.
    glm::vec2 OnScreen(const glm::vec3& world) {
        const glm::vec2 screen(540.0f, 960.0f);
        std::optional<engine::CameraView> view = GameSystems::Of(World())->Render().CurrentView();
        // Throws because the function returns a value, and GoogleTest's ASSERT macros work only in
        // functions returning void.
        if (!view) throw std::runtime_error("nothing is drawn");
        // Replaces the headless view's aspect with 540 / 960 = 0.5625, so that the projection and
        // the pixel size agree.
        view->Aspect = screen.x / screen.y;
        return glm::vec2(view->WorldToScreenPoint(world, screen));
    }
};

TEST_P(ScreenDragTest, TheWeaponMovesTheWayTheFingerDragsOnTheScreen) {
    UseCamera(GetParam().camera);
    StartLevel();
    ASSERT_EQ(State()->CurrentGameState(), State::Gameplay) << "a press on the play area starts the level";
    // The view settles on the gameplay camera before the drag.
    Lift();
    Seconds(1.5);
    Press();
    Frames(1);
    // Taken after the second press, so movement from the settling time isn't counted as part of
    // the drag.
    const glm::vec3 start = Weapon().Position();
    Drag(GetParam().drag);
    Frames(1);
    EXPECT_EQ(Movement()->CurrentMovementState(), PlayerMovementState::Move);
    EXPECT_EQ(Movement()->MoveDirection().z, 0.0f) << "the push never has a depth part";
    Seconds(0.5);
    const glm::vec3 moved = Weapon().Position() - start;
    // Both ends through the same (final) view: the camera follows the hero, the drag is on the glass.
    const glm::vec2 onScreen = OnScreen(start + moved) - OnScreen(start);
    // The stick counts up as positive while pixels count down, so an upward drag of (0, 1) becomes
    // (0, -1) here.
    const glm::vec2 dragOnScreen(GetParam().drag.x, -GetParam().drag.y);
    // Stops the test before a vector of almost no length is normalized below.
    ASSERT_GT(glm::length(onScreen), 5.0f) << "the weapon hardly moved on the screen";
    // A dot product of 0.7 between unit vectors allows about 45 degrees between the weapon's path
    // and the finger's.
    EXPECT_GT(glm::dot(glm::normalize(onScreen), glm::normalize(dragOnScreen)), 0.7f)
        << "moved by (" << onScreen.x << ", " << onScreen.y << ") px for a drag of (" << dragOnScreen.x << ", "
        << dragOnScreen.y << ")";
    EXPECT_LT(std::abs(moved.z), 0.2f * glm::length(moved)) << "depth is held, never pushed";
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ScreenDragTest,
    ::testing::Values(DragCase{"Right", GameplayCamera::Default, {1.0f, 0.0f}},
                      DragCase{"Left", GameplayCamera::Default, {-1.0f, 0.0f}},
                      DragCase{"Up", GameplayCamera::Default, {0.0f, 1.0f}},
                      DragCase{"RightOnAlternative1", GameplayCamera::Alternative1, {1.0f, 0.0f}},
                      DragCase{"LeftOnAlternative2", GameplayCamera::Alternative2, {-1.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerMovementTest, AHalfDragPushesHalfAsHard) {
    StartLevel();
    Drag({1.0f, 0.0f});
    Frames(1);
    const glm::vec3 full = Movement()->MoveDirection();
    // Drag measures from the press point, not from the last position, so this pulls the finger
    // back to half the reach.
    Drag({0.5f, 0.0f});
    Frames(1);
    EXPECT_NEAR(glm::length(Movement()->MoveDirection()), 0.5f * glm::length(full), 1e-4f);
    EXPECT_NEAR(std::abs(full.x), 1.0f, 1e-4f) << "the stick's right is all along world X";
}

TEST(StickMappingTest, FollowsTheSideTheCameraLooksFrom) {
    // Looking along world +Z the screen's right is world +X; looking along -Z it is world -X.
    const StickMapping alongZ = StickMapping::ForCamera(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const StickMapping backwards = StickMapping::ForCamera(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    EXPECT_EQ(alongZ.ToWorld({1.0f, 0.5f}), glm::vec3(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(backwards.ToWorld({1.0f, 0.5f}), glm::vec3(-1.0f, 0.5f, 0.0f));
    for (const StickMapping& mapping : {alongZ, backwards}) {
        const glm::vec2 stick(0.3f, -0.8f);
        const glm::vec3 push = mapping.ToWorld(stick);
        // The mapping only flips the sign of x, so the way back is exact and needs no tolerance.
        EXPECT_EQ(mapping.ToStick({push.x, push.y}), stick) << "the bot's inverse gives back the stick";
    }
}

TEST_F(PlayerMovementTest, TheStickMovesNothingOutsideGameplay) {
    // The joystick held in the main menu: taken straight, not through the play area that starts
    // the level.
    Joystick().OnTouchBegan({3, engine::TouchPhase::Began, kPressPoint});
    Joystick().OnTouchMoved({3, engine::TouchPhase::Moved, kPressPoint + glm::vec2(Joystick().Radius(), 0.0f)});
    // Proves that the joystick is fully deflected; otherwise the weapon could stay still just
    // because the touch was missed.
    ASSERT_FLOAT_EQ(Joystick().Horizontal(), 1.0f);
    const glm::vec3 start = Weapon().Position();
    Seconds(0.5);
    EXPECT_EQ(State()->CurrentGameState(), State::MainMenu);
    EXPECT_EQ(Movement()->CurrentMovementState(), PlayerMovementState::Idle);
    EXPECT_LT(glm::distance(Weapon().Position(), start), 0.1f);
    // Lets go of the touch given straight to the joystick before the next part presses through the
    // play area.
    Joystick().Release();

    // After failing, a held stick leaves the body where it lies (once it has come to rest).
    StartLevel();
    Drag({0.0f, 1.0f});
    Seconds(0.3);
    State()->SetGameState(State::LevelFailed);
    // The fall itself moves the weapon, so its resting place is read only after this wait.
    Seconds(2.5);
    const glm::vec3 fallen = Weapon().Position();
    Drag({-1.0f, 0.0f});
    Seconds(0.5);
    EXPECT_EQ(Movement()->MoveDirection(), glm::vec3(0.0f));
    // The stick is pulled left, so a push would show in x; the other axes may still shift a little
    // as the body settles.
    EXPECT_LT(std::abs(Weapon().Position().x - fallen.x), 0.15f);
}

TEST_F(PlayerMovementTest, ReleasingTheStickRestoresTheBuiltBodyAndItFalls) {
    // Captured before the level starts, while the body still has the values it was built with.
    const BuiltValues built = Current();
    StartLevel();
    Drag({0.0f, 1.0f});
    Seconds(0.6);
    const BuiltValues moving = Current();
    EXPECT_NE(moving.masses, built.masses) << "flying limbs take their moving masses";
    for (engine::RigidBody* body : Bodies()) EXPECT_FALSE(body->UseGravity());

    Lift();
    Frames(1);
    EXPECT_EQ(Movement()->CurrentMovementState(), PlayerMovementState::Idle);
    EXPECT_EQ(Movement()->MoveDirection(), glm::vec3(0.0f));
    const BuiltValues idle = Current();
    // Compared exactly: the built values must be put back as they were, not worked out again from
    // the moving ones.
    EXPECT_EQ(idle.masses, built.masses);
    EXPECT_EQ(idle.rootX, built.rootX);
    EXPECT_EQ(idle.rootYZ, built.rootYZ);
    for (engine::RigidBody* body : Bodies()) EXPECT_TRUE(body->UseGravity());

    // It still rises on the speed it had, slowing under gravity, then drops below where it was let go.
    const float height = Hip().Position().y;
    const float climb = Hip().Velocity().y;
    Seconds(0.3);
    // Free fall would take 9.81 * 0.3, about 2.9, off the speed; asking for 60 percent of that,
    // about 1.8, leaves room for the joints and limbs pulling on the hip.
    EXPECT_LT(Hip().Velocity().y, climb - 0.6f * 9.81f * 0.3f);
    Seconds(2.0);
    EXPECT_LT(Hip().Position().y, height - 0.5f) << "let go, the body drops";
}

TEST_F(PlayerMovementTest, LevelFailLeavesTheHipLimpAndKnocksItAwayFromTheCamera) {
    StartLevel();
    Drag({1.0f, 0.0f});
    Seconds(0.4);
    const float depth = Hip().Position().z;
    State()->SetGameState(State::LevelFailed);
    EXPECT_EQ(Movement()->CurrentMovementState(), PlayerMovementState::Idle);
    // Read before any frame runs, so the springs must go slack within the state change itself.
    EXPECT_EQ(RootJoint().AngularXDrive().PositionSpring, 0.0f);
    EXPECT_EQ(RootJoint().AngularYZDrive().PositionSpring, 0.0f);
    EXPECT_EQ(RootJoint().ZDrive().PositionSpring, 0.0f);
    Frames(1);
    // World +Z points away from the gameplay camera here, so a positive speed is the knock.
    EXPECT_GT(Hip().Velocity().z, 1.0f);
    Seconds(0.5);
    EXPECT_GT(Hip().Position().z, depth + 0.3f);
}

TEST_F(PlayerMovementTest, LevelStartAndCompletionHoldTheHipWithTheStartSprings) {
    StartLevel();
    EXPECT_EQ(RootJoint().AngularXDrive().PositionSpring, MovementSettingsUnitRoot::kInitAngularXDrive);
    EXPECT_EQ(RootJoint().AngularYZDrive().PositionSpring, MovementSettingsUnitRoot::kInitAngularYZDrive);
    EXPECT_EQ(RootJoint().ZDrive().PositionSpring, MovementSettingsUnitRoot::kInitZDrive);
    Drag({1.0f, 1.0f});
    Seconds(0.3);
    // Unlike a failure, which leaves these springs at 0, completing the level from the middle of a
    // drag must bring back the starting ones.
    State()->SetGameState(State::LevelComplete);
    EXPECT_EQ(Movement()->CurrentMovementState(), PlayerMovementState::Idle);
    EXPECT_EQ(RootJoint().AngularYZDrive().PositionSpring, MovementSettingsUnitRoot::kInitAngularYZDrive);
    EXPECT_EQ(RootJoint().ZDrive().PositionSpring, MovementSettingsUnitRoot::kInitZDrive);
}

TEST(MovementSettingsSwitcherTest, RejectsAStateThatIsNone) {
    engine::World world;
    engine::Entity& entity = world.CreateScene("Test").CreateEntity("Switcher");
    MovementSettingsSwitcher& switcher = entity.AddComponent<MovementSettingsSwitcher>();
    try {
        // The cast builds a value outside the named states; the switcher must refuse it even on an
        // entity without any units to switch.
        switcher.SwitchUnitsSettings(static_cast<PlayerMovementState>(7));
        FAIL() << "accepted an unknown state";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "state");
    }
    world.Shutdown();
}

}  // namespace
}  // namespace game::testing_player
