#pragma once

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {

// A headless world with the run's systems (real Bullet physics, simulated clock), one scene and a
// fresh event bus, for tests of physical bodies.
class PhysicsSceneFixture : public ::testing::Test {
protected:
    PhysicsSceneFixture()
        : world(std::make_unique<engine::World>(1)),
          systems(std::make_unique<GameSystems>(*world, GameSystems::Options{.headless = true, .dataDir = folder.Path()})),
          scene(&world->CreateScene("Test")) {
        EventManager::Shutdown();
        EventManager::Init();
    }
    ~PhysicsSceneFixture() override {
        world->Shutdown();
        systems.reset();
        world.reset();
        EventManager::Shutdown();
    }

    engine::PhysicsWorld& Physics() { return systems->Physics(); }

    // A static floor whose top is at y 0.
    engine::Entity& Floor(float halfSize = 20.0f) {
        engine::Entity& floor = scene->CreateEntity("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(glm::vec3(2.0f * halfSize, 1.0f, 2.0f * halfSize));
        return floor;
    }

    // A body thrown at a point: a small box on a layer, moving at a velocity.
    engine::Entity& Projectile(const glm::vec3& position, const glm::vec3& velocity, int layer, float mass = 2.0f) {
        engine::Entity& box = scene->CreateEntity("Projectile");
        box.SetLayer(layer);
        box.GetTransform().SetPosition(position);
        auto& body = box.AddComponent<engine::RigidBody>();
        body.SetMass(mass);
        body.SetUseGravity(false);
        body.SetVelocity(velocity);
        box.AddComponent<engine::BoxCollider>(glm::vec3(0.2f));
        return box;
    }

    // Simulated seconds of frames at 60 per second (physics at its fixed step).
    void Run(double seconds) { world->Advance(seconds); }
    // Physics steps at the fixed step, one per frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world->Tick(world->GetTime().FixedDeltaTime());
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<GameSystems> systems;
    engine::Scene* scene;
};

}  // namespace game
