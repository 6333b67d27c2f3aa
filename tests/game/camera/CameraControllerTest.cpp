/*
 * Drives a camera controller through whole frames and compares three things: the priorities it
 * gives its virtual cameras, the camera its brain reports as live, and the view the render system
 * ends up with. Choosing a type changes priorities at once, while the view needs frames to follow,
 * so checks on the view come after Frames. Frames(60) is one real second, which is how the counts
 * below relate to blend and shake times.
 */
#include "game/core/camera/CameraSettings.h"
#include "tests/game/camera/CameraFixture.h"

#include <stdexcept>

namespace game {
namespace {

using CameraControllerTest = CameraFixture;

TEST_F(CameraControllerTest, TheChosenTypeGetsTheHighPriorityAndEndsUpOnScreen) {
    CameraController& controller = MakeController();
    EXPECT_EQ(controller.ActiveCamera(), CameraType::MainMenu);
    EXPECT_EQ(controller.GetCameraByType(CameraType::MainMenu)->Priority(), CameraController::kActivePriority);
    for (CameraType type : kAllCameraTypes) {
        controller.SetCameraActive(type);
        EXPECT_EQ(controller.ActiveCamera(), type);
        for (CameraType other : kAllCameraTypes) {
            EXPECT_EQ(controller.GetCameraByType(other)->Priority(),
                      other == type ? CameraController::kActivePriority : CameraController::kInactivePriority)
                << ToString(type) << " active, " << ToString(other) << " asked";
        }
        // Two seconds outlast the blends of the shipped rig, so the view has settled on the chosen
        // camera before the poses are compared.
        Frames(2 * 60);
        EXPECT_EQ(controller.Brain()->LiveCamera(), controller.GetCameraByType(type)) << ToString(type);
        EXPECT_FALSE(controller.Brain()->IsBlending()) << ToString(type);
        ExpectSamePose(View(), PoseOf(*controller.GetCameraByType(type)));
    }
}

TEST_F(CameraControllerTest, CamerasBlendOverTheTimeSetForThePair) {
    CameraSettings settings = CameraSettings::LoadDefault();
    settings.DefaultBlendSeconds = 2.0f;
    settings.Blends = {{CameraType::MainMenu, CameraType::Gameplay, 1.0f}, {CameraType::Gameplay, CameraType::Meta, 0.0f}};
    CameraController& controller = MakeController(settings);
    Frames(2);
    const glm::vec3 menu = View().Position;
    // The pose is copied here because PoseOf returns a reference to the camera's live state.
    const CameraState gameplay = PoseOf(*controller.GetCameraByType(CameraType::Gameplay));
    ASSERT_GT(glm::length(gameplay.Position - menu), 1.0f);

    controller.SetCameraActive(CameraType::Gameplay);
    // 30 of the 60 frames of the one-second blend put the view midway, so it must be over a fifth
    // of the way from both ends; 31 more make 61 frames, just past the end.
    Frames(30);
    EXPECT_TRUE(controller.Brain()->IsBlending());
    const float total = glm::length(gameplay.Position - menu);
    EXPECT_GT(glm::length(View().Position - menu), 0.2f * total);
    EXPECT_GT(glm::length(View().Position - gameplay.Position), 0.2f * total);
    Frames(31);
    EXPECT_FALSE(controller.Brain()->IsBlending());
    ExpectSamePose(View(), gameplay);

    // A blend time of 0 cuts; a pair with no time of its own takes the default.
    controller.SetCameraActive(CameraType::Meta);
    Frames(1);
    ExpectSamePose(View(), PoseOf(*controller.GetCameraByType(CameraType::Meta)));
    controller.SetCameraActive(CameraType::Shop);
    // Meta to Shop has no entry and takes the default 2 seconds: after 60 frames it is half done,
    // after 121 it is over.
    Frames(60);
    EXPECT_TRUE(controller.Brain()->IsBlending());
    Frames(61);
    EXPECT_FALSE(controller.Brain()->IsBlending());
}

TEST_F(CameraControllerTest, ACameraChosenMidBlendTakesOverFromWhatIsOnScreen) {
    CameraController& controller = MakeController();
    Frames(2);
    controller.SetCameraActive(CameraType::Gameplay);
    Frames(20);
    const glm::vec3 before = View().Position;
    controller.SetCameraActive(CameraType::LevelFail);
    // One frame into the new blend the view may have moved only a little; starting again from
    // either camera's own pose instead of the current view would show as a jump.
    Frames(1);
    EXPECT_LT(glm::length(View().Position - before), 0.5f) << "no jump when the blend is cut into";
    Frames(3 * 60);
    ExpectSamePose(View(), PoseOf(*controller.GetCameraByType(CameraType::LevelFail)));
}

TEST_F(CameraControllerTest, TheMainCameraIsOrthographicOnlyWhileInMeta) {
    CameraController& controller = MakeController();
    // Meta comes first, is left, returned to and chosen twice in a row, so the projection has to
    // switch both ways and survive choosing the type already active.
    const CameraType walk[] = {CameraType::Meta, CameraType::MainMenu, CameraType::Shop, CameraType::Meta,
                               CameraType::Meta, CameraType::Shop,     CameraType::Gameplay};
    for (CameraType type : walk) {
        controller.SetCameraActive(type);
        Frames(1);
        const bool meta = type == CameraType::Meta;
        EXPECT_EQ(controller.MainCamera()->IsOrthographic(), meta) << ToString(type);
        EXPECT_EQ(View().Projection == engine::ProjectionMode::Orthographic, meta) << ToString(type);
        EXPECT_EQ(controller.MetaCamera()->ActiveSelf(), meta) << ToString(type);
        EXPECT_EQ(controller.ShopCamera()->ActiveSelf(), type == CameraType::Shop) << ToString(type);
    }
    EXPECT_EQ(controller.MetaCameraVc(), controller.GetCameraByType(CameraType::Meta));
}

TEST_F(CameraControllerTest, AValueOutsideTheSixTypesIsRefused) {
    CameraController& controller = MakeController();
    controller.SetCameraActive(CameraType::Shop);
    // -1 and 6 lie just outside the range at either end, 42 far beyond it. Choosing such a value
    // throws, while looking it up returns null.
    for (int value : {-1, 6, 42}) {
        const auto type = static_cast<CameraType>(value);
        try {
            controller.SetCameraActive(type);
            ADD_FAILURE() << value << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "cameraType");
        }
        EXPECT_EQ(controller.GetCameraByType(type), nullptr);
    }
    // The refused calls must leave the earlier choice whole: type, priority and the Shop object's
    // active state.
    EXPECT_EQ(controller.ActiveCamera(), CameraType::Shop);
    EXPECT_EQ(controller.GetCameraByType(CameraType::Shop)->Priority(), CameraController::kActivePriority);
    EXPECT_TRUE(controller.ShopCamera()->ActiveSelf());
}

TEST_F(CameraControllerTest, AResetBringsTheMainMenuCameraBack) {
    CameraController& controller = MakeController();
    controller.SetCameraActive(CameraType::Gameplay);
    Frames(2 * 60);
    EventManager::Raise(EventName::Reset);
    // The priorities are checked with no frame in between, so the reset has to be handled before
    // Raise returns.
    EXPECT_EQ(controller.GetCameraByType(CameraType::Gameplay)->Priority(), CameraController::kInactivePriority);
    EXPECT_EQ(controller.GetCameraByType(CameraType::MainMenu)->Priority(), CameraController::kActivePriority);
    Frames(1);
    EXPECT_EQ(controller.Brain()->LiveCamera(), controller.GetCameraByType(CameraType::MainMenu));

    // Among cameras of equal priority the one given it last is shown.
    controller.SetCameraActive(CameraType::LevelComplete);
    EventManager::Raise(EventName::Reset);
    Frames(1);
    EXPECT_EQ(controller.Brain()->LiveCamera(), controller.GetCameraByType(CameraType::MainMenu));
}

TEST_F(CameraControllerTest, AShakeLastsItsTimeInGameSecondsOnTheGameplayCamera) {
    CameraController& controller = MakeController();
    controller.SetCameraActive(CameraType::Gameplay);
    Frames(2 * 60);
    // Half speed makes game and real time differ, so a shake timed in real seconds would already
    // be over after the 54 frames below.
    world.GetTime().SetTimeScale(0.5f);
    controller.SetCameraShake(0.5f, 5.0f);
    EXPECT_FLOAT_EQ(controller.GetCameraByType(CameraType::Gameplay)->NoiseAmplitude, 5.0f);
    Frames(6);
    const auto& shake = systems->Render().GetCameraOverride()->ShakeRotationDegrees;
    EXPECT_GT(glm::length(shake), 0.01f);
    Frames(48);  // 0.9 real seconds so far: 0.45 of the shake's 0.5 game seconds
    EXPECT_GT(controller.ShakeTimer(), 0.0f);
    EXPECT_FLOAT_EQ(controller.GetCameraByType(CameraType::Gameplay)->NoiseAmplitude, 5.0f);
    // 14 more make 68 frames, about 1.13 real or 0.57 game seconds, which is past the shake's 0.5.
    Frames(14);
    EXPECT_FLOAT_EQ(controller.GetCameraByType(CameraType::Gameplay)->NoiseAmplitude, 0.0f);
    Frames(1);
    EXPECT_EQ(systems->Render().GetCameraOverride()->ShakeRotationDegrees, glm::vec3(0.0f));
    EXPECT_EQ(systems->Render().GetCameraOverride()->ShakePosition, glm::vec3(0.0f));
}

TEST_F(CameraControllerTest, TheMainCameraIsTheTaggedOneWhenTheSceneHasIt) {
    engine::Entity& own = scene.CreateEntity("SceneCamera");
    own.SetTag("MainCamera");
    engine::Camera& camera = own.AddComponent<engine::Camera>();
    // This camera has Depth 5 but no tag, which shows that depth does not outweigh the tag.
    scene.CreateEntity("Other").AddComponent<engine::Camera>().Depth = 5;
    CameraController& controller = MakeController();
    EXPECT_EQ(controller.MainCamera(), &camera);
    EXPECT_EQ(systems->Render().ActiveCamera(), &camera);
}

TEST_F(CameraControllerTest, WhenTheControllerGoesTheViewIsTheCamerasOwnAgain) {
    CameraController& controller = MakeController();
    Frames(1);
    // Without an override to begin with, its absence at the end would prove nothing.
    ASSERT_TRUE(systems->Render().GetCameraOverride().has_value());
    controller.GetEntity().Destroy();
    Frames(1);
    EXPECT_FALSE(systems->Render().GetCameraOverride().has_value());
    EXPECT_EQ(world.FindSystem<CameraBrain>(), nullptr);
}

}  // namespace
}  // namespace game
