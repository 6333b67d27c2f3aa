/*
 * Follows the camera zoom along the real-time clock: two seconds of slow motion in which the lens
 * closes in, holds and snaps back, then a 7.5-second cooldown. Real time is used because the zoom
 * itself slows game time. Switching the controller off or destroying it midway must give the game
 * its full speed back.
 */
#include "tests/game/camera/CameraFixture.h"

namespace game {
namespace {

// Each test starts with the gameplay camera chosen and two seconds run, so the blend from the main
// menu is over. RunUntil measures from the given start, not from the call, and its 1e-9 margin
// keeps rounding from adding a frame.
class CameraZoomTest : public CameraFixture {
protected:
    CameraZoomTest() : controller(MakeController()) {
        controller.SetCameraActive(CameraType::Gameplay);
        Frames(2 * 60);
    }

    // Runs whole frames until this many real seconds have passed since `start`.
    void RunUntil(double start, double seconds) {
        while (world.GetTime().RealTime() - start < seconds - 1e-9) world.Tick(1.0f / 60.0f);
    }
    float GameplayFieldOfView() const { return controller.GetCameraByType(CameraType::Gameplay)->FieldOfView; }
    const engine::Time& Clock() const { return world.GetTime(); }

    CameraController& controller;
};

TEST_F(CameraZoomTest, TheGameRunsAtAThirdOfItsSpeedForTwoRealSeconds) {
    const double start = Clock().RealTime();
    const double gameStart = Clock().GameTime();
    controller.StartCameraZoom();
    EXPECT_TRUE(controller.IsZoomed());
    EXPECT_FALSE(controller.IsZoomEnable());
    EXPECT_TRUE(controller.ZoomSequence().IsRunning());
    EXPECT_TRUE(controller.SlowMotionSequence().IsRunning());
    EXPECT_FLOAT_EQ(Clock().TimeScale(), CameraController::kSlowMotionTimeScale);
    // The fixed step shrinks with the time scale: 0.3 * 0.02 = 0.006.
    EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), 0.3f * 0.02f);

    RunUntil(start, 1.95);
    EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.3f);
    // 1.95 real seconds at 0.3 are 0.585 game seconds; after 2.05 it is 0.6 + 0.05 = 0.65.
    EXPECT_NEAR(Clock().GameTime() - gameStart, 0.3 * 1.95, 0.02);

    RunUntil(start, 2.05);
    EXPECT_FLOAT_EQ(Clock().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), 0.02f);
    EXPECT_FALSE(controller.SlowMotionSequence().IsRunning());
    EXPECT_NEAR(Clock().GameTime() - gameStart, 0.3 * 2.0 + 0.05, 0.03);
}

TEST_F(CameraZoomTest, TheLensClosesInForOneSecondHoldsForOneAndSnapsBack) {
    const float origin = controller.OriginFieldOfView();
    ASSERT_FLOAT_EQ(GameplayFieldOfView(), origin);
    const double start = Clock().RealTime();
    controller.StartCameraZoom();
    float last = origin;
    while (Clock().RealTime() - start < 0.95) {
        world.Tick(1.0f / 60.0f);
        EXPECT_LE(GameplayFieldOfView(), last + 1e-4f);
        last = GameplayFieldOfView();
    }
    // The limit is halfway to the zoomed lens: an origin of 60, for example, would give 60 - 0.5 *
    // 15 = 52.5.
    EXPECT_LT(last, origin - 0.5f * (origin - 45.0f)) << "well on the way to the zoomed lens";
    EXPECT_GT(last, 45.0f - 1e-3f);
    RunUntil(start, 1.1);
    const float held = GameplayFieldOfView();
    RunUntil(start, 1.95);
    EXPECT_FLOAT_EQ(GameplayFieldOfView(), held) << "held while the second half runs";
    RunUntil(start, 2.05);
    EXPECT_FLOAT_EQ(GameplayFieldOfView(), origin);
    EXPECT_FALSE(controller.IsZoomed());
    // What the player sees follows the lens.
    EXPECT_NEAR(View().FieldOfView, origin, 1e-3f);
}

TEST_F(CameraZoomTest, ASecondZoomWithinNineAndAHalfSecondsDoesNothing) {
    const double start = Clock().RealTime();
    controller.StartCameraZoom();
    // The zoom's 2 seconds and the cooldown's 7.5 make 9.5. The first try falls inside the zoom,
    // the other two inside the cooldown.
    for (double at : {1.0, 5.0, 9.3}) {
        RunUntil(start, at);
        const float scale = Clock().TimeScale();
        const float lens = GameplayFieldOfView();
        const bool zoomed = controller.IsZoomed();
        controller.StartCameraZoom();
        EXPECT_FALSE(controller.IsZoomEnable()) << at;
        EXPECT_EQ(Clock().TimeScale(), scale) << at;
        EXPECT_EQ(GameplayFieldOfView(), lens) << at;
        EXPECT_EQ(controller.IsZoomed(), zoomed) << at;
    }
    RunUntil(start, 9.3);
    // From 9.3 this runs to 9.7. Had a refused call restarted the cooldown, zooming would still be
    // off.
    RunUntil(Clock().RealTime(), 0.4);
    EXPECT_TRUE(controller.IsZoomEnable());
    controller.StartCameraZoom();
    EXPECT_TRUE(controller.IsZoomed());
    EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.3f);
}

TEST_F(CameraZoomTest, ControllerGoingMidZoomLeavesTheGameAtFullSpeed) {
    controller.StartCameraZoom();
    Frames(30);
    ASSERT_FLOAT_EQ(Clock().TimeScale(), 0.3f);
    controller.GetEntity().SetActive(false);
    // No frame runs here, so switching off must restore the time scale by itself.
    EXPECT_FLOAT_EQ(Clock().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), 0.02f);
    EXPECT_FALSE(controller.IsZoomed());
    controller.GetEntity().SetActive(true);
    // Only half a second has passed, so coming back also clears the cooldown.
    EXPECT_TRUE(controller.IsZoomEnable());

    controller.StartCameraZoom();
    controller.GetEntity().Destroy();
    Frames(1);
    EXPECT_FLOAT_EQ(Clock().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
