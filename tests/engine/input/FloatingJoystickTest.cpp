/*
 * Drives a floating joystick with pushed touches and reads back its axes, knob and pressed state.
 * The fixture registers Input as a system of the world, so pushed touches reach the stick when a
 * frame ticks. Tests push touches through Drag or by hand, run a frame and then look at the stick.
 * The last test leaves Input out and calls the touch methods of the stick directly.
 */
#include "engine/core/World.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class FloatingJoystickTest : public ::testing::Test {
protected:
    FloatingJoystickTest() {
        world.AddSystem(input);
        stick = &entity.AddComponent<FloatingJoystick>(100.0f);
    }
    // Takes the input out of the world while both still exist; as a later member, input is
    // destroyed before world.
    ~FloatingJoystickTest() override { world.RemoveSystem(input); }

    void Frame() { world.Tick(1.0f / 60.0f); }
    // Down and move are handled in the same frame. The finger stays down afterwards, so a test
    // that wants it lifted pushes the up itself.
    void Drag(int id, const glm::vec2& from, const glm::vec2& to) {
        input.PushDown(id, from);
        input.PushMove(id, to);
        Frame();
    }

    World world;
    Input input;
    // Initialised from world, so it has to be declared after it.
    Entity& entity = world.CreateScene("Ui").CreateEntity("Joystick");
    FloatingJoystick* stick = nullptr;
};

struct DragCase {
    glm::vec2 offset;  // pixels from the press point
    glm::vec2 axes;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class JoystickDragTest : public FloatingJoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDragTest, DragMapsToAxesUpToTheRadius) {
    const DragCase& c = GetParam();
    const glm::vec2 press(400.0f, 900.0f);
    Drag(1, press, press + c.offset);
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_NEAR(stick->Horizontal(), c.axes.x, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), c.axes.y, 1e-5f);
    EXPECT_LE(glm::length(stick->Direction()), 1.0f + 1e-5f);
    EXPECT_EQ(stick->BasePosition(), press) << "it appears where the press started";
}

// Axes are the offset divided by the radius of 100, with y flipped because screen y grows
// downwards. The last case is 500 pixels long, is cut to (-60, -80) and gives (-0.6, 0.8).
INSTANTIATE_TEST_SUITE_P(Drags, JoystickDragTest,
                         ::testing::Values(DragCase{{0.0f, 0.0f}, {0.0f, 0.0f}}, DragCase{{50.0f, 0.0f}, {0.5f, 0.0f}},
                                           DragCase{{0.0f, -100.0f}, {0.0f, 1.0f}},  // up the screen is up
                                           DragCase{{-30.0f, 40.0f}, {-0.3f, -0.4f}},
                                           DragCase{{300.0f, 0.0f}, {1.0f, 0.0f}},  // clamped at the radius
                                           DragCase{{-300.0f, -400.0f}, {-0.6f, 0.8f}}));

TEST_F(FloatingJoystickTest, ReleaseZeroesTheAxesAndTheKnobFollowsTheDrag) {
    // The offset (60, -80) is exactly 100 long, so the knob can still sit under the finger.
    Drag(1, {200.0f, 200.0f}, {260.0f, 120.0f});
    EXPECT_EQ(stick->KnobPosition(), glm::vec2(260.0f, 120.0f));
    // 500 pixels to the right of the base at x 200 is cut to 100, which puts the knob at x 300.
    input.PushMove(1, {700.0f, 200.0f});
    Frame();
    EXPECT_EQ(stick->KnobPosition(), glm::vec2(300.0f, 200.0f)) << "the knob stops at the rim";
    input.PushUp(1, {700.0f, 200.0f});
    Frame();
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f));
}

TEST_F(FloatingJoystickTest, OnlyTheFirstFingerDrivesIt) {
    int presses = 0;
    stick->SetOnPress([&] { ++presses; });
    Drag(1, {100.0f, 100.0f}, {150.0f, 100.0f});
    // If the second finger drove the stick, its 100 pixels upwards would give a vertical of 1.
    Drag(2, {500.0f, 500.0f}, {500.0f, 400.0f});
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-5f);
    input.PushUp(2, {500.0f, 400.0f});
    Frame();
    EXPECT_TRUE(stick->IsPressed()) << "the other finger lifting does not let go";
    EXPECT_EQ(presses, 1);
}

TEST_F(FloatingJoystickTest, PressesAreIgnoredWhileNotInteractableFilteredOrOutsideItsArea) {
    int presses = 0;
    stick->SetOnPress([&] { ++presses; });
    bool allowed = false;
    stick->SetPressFilter([&] { return allowed; });
    Drag(1, {100.0f, 100.0f}, {150.0f, 100.0f});
    EXPECT_FALSE(stick->IsPressed());
    input.PushUp(1, {150.0f, 100.0f});
    // Each step lifts the previous block and sets another, so a refused press has a single reason.
    // The pending up is handled in the frame of the next Drag, ahead of its new press.
    allowed = true;
    stick->SetInteractable(false);
    Drag(2, {100.0f, 100.0f}, {150.0f, 100.0f});
    EXPECT_FALSE(stick->IsPressed());
    input.PushUp(2, {150.0f, 100.0f});
    stick->SetInteractable(true);
    // The area starts at y 500: the press at (100, 100) lies outside it, the one at (100, 800)
    // inside.
    stick->SetArea({0.0f, 500.0f}, {1080.0f, 1920.0f});
    Drag(3, {100.0f, 100.0f}, {150.0f, 100.0f});
    EXPECT_FALSE(stick->IsPressed());
    input.PushUp(3, {150.0f, 100.0f});
    Drag(4, {100.0f, 800.0f}, {150.0f, 800.0f});
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_EQ(presses, 1);
}

TEST_F(FloatingJoystickTest, HidingItsEntityLetsGoAndShowingItListensAgain) {
    Drag(1, {100.0f, 100.0f}, {200.0f, 100.0f});
    ASSERT_NEAR(stick->Horizontal(), 1.0f, 1e-5f);
    // No frame runs before the checks, so the release must happen within SetActive itself.
    entity.SetActive(false);
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f));
    input.PushMove(1, {100.0f, 0.0f});
    input.PushUp(1, {100.0f, 0.0f});
    Drag(2, {100.0f, 100.0f}, {200.0f, 100.0f});
    EXPECT_FALSE(stick->IsPressed()) << "hidden, it takes no presses";
    input.PushUp(2, {200.0f, 100.0f});
    entity.SetActive(true);
    // 50 pixels down the screen is half the radius, hence -0.5.
    Drag(3, {100.0f, 100.0f}, {100.0f, 150.0f});
    EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-5f);
}

TEST_F(FloatingJoystickTest, ARouterOfItsOwnMayFeedItDirectly) {
    World bare;
    FloatingJoystick& direct = bare.CreateScene("Ui").CreateEntity("Stick").AddComponent<FloatingJoystick>(50.0f);
    EXPECT_TRUE(direct.OnTouchBegan({5, TouchPhase::Began, {10.0f, 10.0f}}));
    direct.OnTouchMoved({5, TouchPhase::Moved, {35.0f, 10.0f}});
    // 25 pixels of a radius of 50. No world tick is needed, as the touch calls act at once.
    EXPECT_NEAR(direct.Horizontal(), 0.5f, 1e-5f);
    direct.OnTouchEnded({5, TouchPhase::Canceled, {35.0f, 10.0f}});
    EXPECT_FALSE(direct.IsPressed());
}

}  // namespace
}  // namespace engine
