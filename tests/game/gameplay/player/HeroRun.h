#pragma once

#include "engine/core/World.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiSystem.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/HeroBuilder.h"
#include "game/gameplay/player/MovementSettingsSwitcher.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/SetupPhysicalBody.h"
#include "game/persistence/GameSaveManager.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace game::testing_player {

// The whole game booted headless in a fresh data folder, waiting in the main menu of its first
// level with the hero standing in it; the play area is pressed and dragged through the UI layer
// as a finger would.
class HeroRun : public ::testing::Test {
protected:
    // A spot of the play area that no main menu button covers (pixels of the headless screen).
    static constexpr glm::vec2 kPressPoint{270.0f, 640.0f};

    void SetUp() override {
        _game.Boot();
        _game.RunUntil([&] { return _game.StateIs(GameState::MainMenu) && Movement(); }, 15.0);
        ASSERT_NE(Movement(), nullptr) << "the level has no hero";
        ASSERT_EQ(State()->CurrentGameState(), GameState::MainMenu);
        events = &_game.Events();
    }
    void TearDown() override { _game.Shutdown(); }

    engine::World& World() { return _game.World(); }
    const engine::Templates& Templates() { return _game.Session().GetTemplates(); }
    GameStateManager* State() { return World().FindFirstOfType<GameStateManager>(true); }
    GameSaveManager& Save() { return *World().FindFirstOfType<GameSaveManager>(true); }
    PlayerMovementController* Movement() { return World().FindFirstOfType<PlayerMovementController>(); }
    PlayerHealthController& Health() { return *World().FindFirstOfType<PlayerHealthController>(); }
    engine::Entity& Hero() { return Movement()->GetEntity(); }
    engine::RigidBody& Weapon() { return *Movement()->SwordRigidbody(); }
    engine::Entity& Limb(const char* name) { return SetupPhysicalBody::FindInChild(Hero().GetTransform(), name)->GetEntity(); }
    engine::RigidBody& Hip() { return *Movement()->RootBone()->GetEntity().GetComponent<engine::RigidBody>(); }
    engine::ConfigurableJoint& RootJoint() {
        return *Movement()->RootBone()->GetEntity().GetComponent<engine::ConfigurableJoint>();
    }
    engine::FloatingJoystick& Joystick() { return *World().FindFirstOfType<engine::FloatingJoystick>(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _game.Step();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A finger on the play area: down, dragged by a share of the joystick's reach (right and up
    // positive), and up again.
    void Press() { Pointer(engine::UiPointerEvent::Phase::Down, kPressPoint); }
    void Drag(const glm::vec2& stick) {
        const glm::vec2 offset = glm::vec2(stick.x, -stick.y) * Joystick().Radius();
        Pointer(engine::UiPointerEvent::Phase::Move, kPressPoint + offset);
    }
    void Lift() { Pointer(engine::UiPointerEvent::Phase::Up, kPressPoint); }
    // Presses the play area, which starts the level from the main menu.
    void StartLevel() {
        Press();
        Frames(1);
    }

    testing_game::EventLog* events = nullptr;

private:
    void Pointer(engine::UiPointerEvent::Phase phase, const glm::vec2& at) {
        GameSystems::Of(World())->Ui().HandlePointer({phase, 7, at});
    }

    testing_game::HeadlessGame _game;
};

}  // namespace game::testing_player
