/*
 * Covers which virtual camera serves as the gameplay camera and what the cameras follow. A remote
 * setting picks the gameplay camera while the controller is being made, and a level can replace it
 * later; in both cases the camera left out drops to the unused priority. Targets reach the cameras
 * either through SetCameraTarget or from a follow target component, and the view then trails the
 * body's position plus the camera's offset.
 */
#include "game/core/camera/CameraFollowTarget.h"
#include "game/services/config/RemoteConfigs.h"
#include "game/services/vexaro/VexaroContext.h"
#include "tests/game/camera/CameraFixture.h"

namespace game {
namespace {

using CameraTargetTest = CameraFixture;

TEST_F(CameraTargetTest, TheRemoteSettingPicksTheGameplayCamera) {
    struct Case {
        int remote;
        const char* expected;
    };
    // Only 1 picks the second alternative; 0, 2 and 3 pick the first, and 4 and -1 fall back to
    // the ordinary gameplay camera.
    const Case cases[] = {{0, "GameplayABTest1VC"}, {1, "GameplayABTest2VC"}, {2, "GameplayABTest1VC"},
                          {3, "GameplayABTest1VC"}, {4, "GameplayVC"},        {-1, "GameplayVC"}};
    for (const Case& c : cases) {
        // The context with its setting has to be in place before the controller is made, and a new
        // one per case keeps values from carrying over.
        VexaroContext context({});
        context.LocalRemoteConfig().Set(RemoteConfigs::kCameraABTest, c.remote);
        CameraController& controller = MakeController();
        VirtualCamera* gameplay = controller.GetCameraByType(CameraType::Gameplay);
        ASSERT_NE(gameplay, nullptr);
        EXPECT_EQ(gameplay->GetEntity().Name(), c.expected) << c.remote;
        EXPECT_FLOAT_EQ(controller.OriginFieldOfView(), gameplay->FieldOfView) << c.remote;
        // For 0 only the second alternative is checked here; for 4 and -1 both are.
        for (VirtualCamera* alternative : {controller.CameraABTest1(), controller.CameraABTest2()}) {
            if (alternative != gameplay) {
                EXPECT_EQ(alternative->Priority(), CameraController::kUnusedPriority) << c.remote;
            }
        }
        controller.SetCameraActive(CameraType::Gameplay);
        Frames(1);
        EXPECT_EQ(controller.Brain()->LiveCamera(), gameplay) << c.remote;
        // The old controller must be gone before the next case makes another in the same world.
        controller.GetEntity().Destroy();
        Frames(1);
    }
}

TEST_F(CameraTargetTest, TargetsAreSetOnlyWhenGivenAndTheAlternativesFollowToo) {
    CameraController& controller = MakeController();
    engine::Entity& body = scene.CreateEntity("Body");
    engine::Entity& weapon = scene.CreateEntity("Weapon");
    controller.SetCameraTarget(CameraType::Gameplay, &body, &weapon);
    for (VirtualCamera* camera : {controller.GetCameraByType(CameraType::Gameplay), controller.CameraABTest1(),
                                  controller.CameraABTest2()}) {
        EXPECT_EQ(camera->Follow(), &body) << camera->GetEntity().Name();
        EXPECT_EQ(camera->LookAt(), &weapon) << camera->GetEntity().Name();
    }
    // A null argument means leave as it is: Follow stays on the body while LookAt moves from the
    // weapon to the body.
    controller.SetCameraTarget(CameraType::Gameplay, nullptr, &body);
    EXPECT_EQ(controller.GetCameraByType(CameraType::Gameplay)->Follow(), &body);
    EXPECT_EQ(controller.GetCameraByType(CameraType::Gameplay)->LookAt(), &body);
    EXPECT_EQ(controller.GetCameraByType(CameraType::MainMenu)->Follow(), nullptr);
    EXPECT_EQ(controller.GetCameraByType(CameraType::LevelFail)->LookAt(), nullptr);
}

TEST_F(CameraTargetTest, TheGameplayViewFollowsTheHerosBody) {
    CameraController& controller = MakeController();
    engine::Entity& body = scene.CreateEntity("Body");
    scene.BeginBatch();
    body.AddComponent<CameraFollowTarget>();
    scene.EndBatch();
    EXPECT_EQ(controller.GetCameraByType(CameraType::Shop)->Follow(), &body);
    EXPECT_EQ(controller.GetCameraByType(CameraType::Meta)->Follow(), nullptr) << "the meta room is not the hero";

    controller.SetCameraActive(CameraType::Gameplay);
    Frames(2 * 60);
    VirtualCamera& gameplay = *controller.GetCameraByType(CameraType::Gameplay);
    ExpectSamePose(View(), PoseOf(gameplay));
    EXPECT_NEAR(glm::length(View().Position - (body.GetTransform().Position() + gameplay.FollowOffset)), 0.0f, 1e-3f);

    body.GetTransform().SetPosition({2.0f, 0.0f, 6.0f});
    Frames(2);
    const float early = glm::length(View().Position - (glm::vec3(2, 0, 6) + gameplay.FollowOffset));
    EXPECT_GT(early, 0.1f) << "the follow is damped";
    Frames(2 * 60);
    // Damping closes the gap gradually, so the tolerance here is ten times that of the settled
    // view above.
    EXPECT_NEAR(glm::length(View().Position - (glm::vec3(2, 0, 6) + gameplay.FollowOffset)), 0.0f, 1e-2f);
    // It keeps looking at the body.
    const glm::vec3 towards = glm::normalize(glm::vec3(2, 0, 6) + gameplay.LookAtOffset - View().Position);
    // Both vectors have unit length, so a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(View().Forward(), towards), 1.0f, 1e-3f);

    // When the body goes with its level, the camera stays where its own entity puts it.
    body.Destroy();
    // The follow pointer must be cleared within a frame, or the camera would go on pointing at a
    // destroyed entity.
    Frames(1);
    EXPECT_EQ(gameplay.Follow(), nullptr);
    ExpectSamePose(View(), PoseOf(gameplay));
}

TEST_F(CameraTargetTest, APerLevelCameraReplacesTheGameplayCamera) {
    CameraController& controller = MakeController();
    controller.SetCameraActive(CameraType::Gameplay);
    Frames(2 * 60);
    VirtualCamera* old = controller.GetCameraByType(CameraType::Gameplay);
    engine::Entity& entity = scene.CreateEntity("LevelCamera");
    entity.GetTransform().SetPosition({0.0f, 20.0f, -2.0f});
    entity.GetTransform().LookAt({0.0f, 0.0f, 5.0f});
    VirtualCamera& levelCamera = entity.AddComponent<VirtualCamera>();
    // The lens is set before the camera is handed over; the 70 degrees are what the zoom below
    // must come back to.
    levelCamera.FieldOfView = 70.0f;
    controller.SetCameraByType(CameraType::Gameplay, levelCamera);
    EXPECT_EQ(controller.GetCameraByType(CameraType::Gameplay), &levelCamera);
    // Gameplay is the active type, so the replacement gets the active priority at once, without
    // another SetCameraActive.
    EXPECT_EQ(levelCamera.Priority(), CameraController::kActivePriority);
    EXPECT_EQ(old->Priority(), CameraController::kUnusedPriority);
    Frames(2 * 60);
    EXPECT_EQ(controller.Brain()->LiveCamera(), &levelCamera);
    ExpectSamePose(View(), PoseOf(levelCamera));

    // Its own lens is the one a zoom returns to.
    controller.StartCameraZoom();
    Frames(3 * 60);
    EXPECT_FLOAT_EQ(levelCamera.FieldOfView, 70.0f);
    EXPECT_EQ(controller.GetCameraByType(static_cast<CameraType>(9)), nullptr);
}

}  // namespace
}  // namespace game
