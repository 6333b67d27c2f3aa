#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/World.h"
#include "engine/json/SafeJson.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/base/EventManager.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/LevelCompleteController.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace game::testing_level_objects {

// Counts the raises of one bus event while it lives.
class EventCounter {
public:
    explicit EventCounter(EventName name) : _name(name) { EventManager::Subscribe(_name, this, &EventCounter::Raised); }
    ~EventCounter() { EventManager::Unsubscribe(_name, this, &EventCounter::Raised); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    void Raised() { ++count; }
    EventName _name;
};

// A headless run of the whole game (real services, real Bullet, simulated clock) whose first level
// has been emptied (its objects and its completion check), so a test builds its own objects from the game's templates on the level's
// ground (the environment's, with its top at y 0) and plays them.
class LevelObjectsWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = testing_game::HeadlessGame::kFrame;

    LevelObjectsWorld() {
        EventManager::Shutdown();
        _game.BootToFirstLevel();
        _level = &_game.EmptyLevel();
    }
    ~LevelObjectsWorld() override {
        _game.Shutdown();
        EventManager::Shutdown();
    }

    engine::World& World() { return _game.World(); }
    engine::Scene& GameScene() { return _level->GetScene(); }
    engine::Entity& Level() { return *_level; }
    ContentLoader& Loader() { return _game.Loader(); }
    GameSaveManager& Save() { return World().ProjectContainer().Resolve<GameSaveManager>("test"); }
    GameStateManager& State() { return *World().FindFirstOfType<GameStateManager>(true); }
    bool StateIs(GameState state) { return _game.StateIs(state); }

    void Step() { _game.Step(); }
    void Run(double seconds) { _game.Run(seconds); }
    // The player's first touch: the level starts.
    void StartLevel() { State().SetGameState(GameState::Gameplay); }

    // One object of the game's templates under the level, as a level file places it.
    engine::Entity& Place(const std::string& key, const glm::vec3& position, const std::string& tuning = "{}") {
        auto parsed = std::make_unique<engine::ContentNode::Json>();
        std::string error;
        if (!engine::ParseJsonSafe(tuning, *parsed, error)) throw std::invalid_argument(error);
        _tunings.push_back(std::move(parsed));
        return Place(key, position, engine::ContentNode(*_tunings.back(), "test level"));
    }
    engine::Entity& Place(const std::string& key, const glm::vec3& position, const engine::ContentNode& tuning) {
        engine::Entity& entity = _game.Session().GetTemplates().Instantiate(key, GameScene(), &Level().GetTransform(), tuning);
        entity.GetTransform().SetLocalPosition(position);
        return entity;
    }

    // A body of the player's character (or anything else) on a layer: a sphere that code moves.
    engine::Entity& Probe(int layer, const glm::vec3& position, float radius = 0.2f) {
        engine::Scene& scene = GameScene();
        scene.BeginBatch();
        engine::Entity& probe = scene.CreateEntity("Probe", &Level().GetTransform());
        probe.SetLayer(layer);
        probe.GetTransform().SetPosition(position);
        probe.AddComponent<engine::RigidBody>().SetKinematic(true);
        probe.AddComponent<engine::SphereCollider>(radius);
        scene.EndBatch();
        return probe;
    }

    template <typename T>
    T* Find(engine::Entity& root) {
        return root.GetComponentInChildren<T>(true);
    }

private:
    testing_game::HeadlessGame _game;
    engine::Entity* _level = nullptr;
    std::vector<std::unique_ptr<engine::ContentNode::Json>> _tunings;
};

}  // namespace game::testing_level_objects
