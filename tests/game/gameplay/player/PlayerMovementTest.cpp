#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "tests/game/gameplay/player/HeroRun.h"

#include <vector>

namespace game::testing_player {
namespace {

using State = GameState;

class PlayerMovementTest : public HeroRun {
protected:
    struct BuiltValues {
        std::vector<float> masses;
        float rootX = 0.0f;
        float rootYZ = 0.0f;
    };

    std::vector<engine::RigidBody*> Bodies() {
        std::vector<engine::RigidBody*> bodies;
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

// A stick held one way for half a second moves the weapon along one world axis.
struct StickCase {
    const char* name;
    glm::vec2 stick;
    glm::vec3 expectedDirection;  // of the move direction; the weapon travels this way
};

class StickDirectionTest : public PlayerMovementTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickDirectionTest, MovesTheWeaponInThePlaneAndNeverAlongZ) {
    StartLevel();
    ASSERT_EQ(State()->CurrentGameState(), State::Gameplay) << "a press on the play area starts the level";
    const glm::vec3 start = Weapon().Position();
    Drag(GetParam().stick);
    Frames(1);
    EXPECT_EQ(Movement()->CurrentMovementState(), PlayerMovementState::Move);
    EXPECT_NEAR(glm::distance(Movement()->MoveDirection(), GetParam().expectedDirection), 0.0f, 1e-4f);
    Seconds(0.5);
    const glm::vec3 moved = Weapon().Position() - start;
    const glm::vec3 axis = glm::normalize(GetParam().expectedDirection);
    EXPECT_GT(glm::dot(moved, axis), 0.5f * glm::length(GetParam().expectedDirection));
    // The joints tug the weapon a little in depth; the push itself never has a Z part.
    EXPECT_LT(std::abs(moved.z), 0.2f * glm::length(moved)) << "depth is held, never pushed";
}

INSTANTIATE_TEST_SUITE_P(Sticks, StickDirectionTest,
                         ::testing::Values(StickCase{"Right", {1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
                                           StickCase{"Left", {-1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                                           StickCase{"Up", {0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}},
                                           StickCase{"HalfRight", {0.5f, 0.0f}, {-0.5f, 0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerMovementTest, TheStickMovesNothingOutsideGameplay) {
    // The joystick held in the main menu: taken straight, not through the play area that starts
    // the level.
    Joystick().OnTouchBegan({3, engine::TouchPhase::Began, kPressPoint});
    Joystick().OnTouchMoved({3, engine::TouchPhase::Moved, kPressPoint + glm::vec2(Joystick().Radius(), 0.0f)});
    ASSERT_FLOAT_EQ(Joystick().Horizontal(), 1.0f);
    const glm::vec3 start = Weapon().Position();
    Seconds(0.5);
    EXPECT_EQ(State()->CurrentGameState(), State::MainMenu);
    EXPECT_EQ(Movement()->CurrentMovementState(), PlayerMovementState::Idle);
    EXPECT_LT(glm::distance(Weapon().Position(), start), 0.1f);
    Joystick().Release();

    // After failing, a held stick leaves the body where it lies (once it has come to rest).
    StartLevel();
    Drag({0.0f, 1.0f});
    Seconds(0.3);
    State()->SetGameState(State::LevelFailed);
    Seconds(2.5);
    const glm::vec3 fallen = Weapon().Position();
    Drag({-1.0f, 0.0f});
    Seconds(0.5);
    EXPECT_EQ(Movement()->MoveDirection(), glm::vec3(0.0f));
    EXPECT_LT(std::abs(Weapon().Position().x - fallen.x), 0.15f);
}

TEST_F(PlayerMovementTest, ReleasingTheStickRestoresTheBuiltBodyAndItFalls) {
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
    EXPECT_EQ(idle.masses, built.masses);
    EXPECT_EQ(idle.rootX, built.rootX);
    EXPECT_EQ(idle.rootYZ, built.rootYZ);
    for (engine::RigidBody* body : Bodies()) EXPECT_TRUE(body->UseGravity());

    // It still rises on the speed it had, slowing under gravity, then drops below where it was let go.
    const float height = Hip().Position().y;
    const float climb = Hip().Velocity().y;
    Seconds(0.3);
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
    EXPECT_EQ(RootJoint().AngularXDrive().PositionSpring, 0.0f);
    EXPECT_EQ(RootJoint().AngularYZDrive().PositionSpring, 0.0f);
    EXPECT_EQ(RootJoint().ZDrive().PositionSpring, 0.0f);
    Frames(1);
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
        switcher.SwitchUnitsSettings(static_cast<PlayerMovementState>(7));
        FAIL() << "accepted an unknown state";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "state");
    }
    world.Shutdown();
}

}  // namespace
}  // namespace game::testing_player
