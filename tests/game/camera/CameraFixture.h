/*
 * Shared base of the camera tests: it builds the world, the systems and the scene anew for each
 * test, and offers helpers to make a controller, run frames of a sixtieth of a second and compare
 * the view on screen with a virtual camera's pose. The event manager is shared by the tests in a
 * process, so it is shut down on both sides of each one.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/CameraController.h"
#include "game/core/camera/CameraBrain.h"
#include "game/core/camera/VirtualCamera.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace game {

inline constexpr CameraType kAllCameraTypes[] = {CameraType::MainMenu, CameraType::Gameplay,      CameraType::Meta,
                                                 CameraType::Shop,     CameraType::LevelComplete, CameraType::LevelFail};

// A headless world with the run's systems and a game scene holding a camera controller built from
// the shipped rig (or the settings given).
class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() {
        EventManager::Shutdown();
        systems = std::make_unique<GameSystems>(world, GameSystems::Options{true, folder.Path()});
    }
    ~CameraFixture() override {
        // The world is shut down while the systems still exist, and the events go last.
        world.Shutdown();
        systems.reset();
        EventManager::Shutdown();
    }

    CameraController& MakeController(std::optional<CameraSettings> settings = std::nullopt) {
        scene.BeginBatch();
        CameraController& made = scene.CreateEntity("Cameras").AddComponent<CameraController>();
        // Given settings go in before the batch is closed; without them the controller keeps its
        // own.
        if (settings) made.SetSettings(*settings);
        scene.EndBatch();
        scene.GetContainer().Bind<CameraController>(made);
        return made;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(1.0f / 60.0f);
    }
    // The current view is dereferenced unchecked, so make a controller and run a frame first.
    engine::CameraView View() const { return *systems->Render().CurrentView(); }
    static const CameraState& PoseOf(const VirtualCamera& camera) { return camera.State(); }

    testing_support::TemporaryFolder folder;
    engine::World world;
    std::unique_ptr<GameSystems> systems;
    engine::Scene& scene = world.CreateScene("Game");
};

inline void ExpectSamePose(const engine::CameraView& view, const CameraState& state, float tolerance = 1e-3f) {
    EXPECT_NEAR(glm::length(view.Position - state.Position), 0.0f, tolerance);
    // q and -q are the same rotation, with dot products of 1 and -1 against q, hence the absolute
    // value.
    EXPECT_NEAR(std::abs(glm::dot(view.Rotation, state.Rotation)), 1.0f, tolerance);
    EXPECT_NEAR(view.FieldOfView, state.FieldOfView, tolerance);
}

}  // namespace game
