#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentNode.h"
#include "engine/core/World.h"
#include "engine/json/SafeJson.h"
#include "engine/physics/Contact.h"
#include "engine/pool/ObjectPool.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyBuilder.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/enemy/EnemySettings.h"
#include "game/persistence/GameSaveManager.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing_enemy {

// Counts the raises of bus events while it lives, in order.
class EventLog {
public:
    explicit EventLog(std::vector<EventName> names) : _names(std::move(names)) {
        for (EventName name : _names) EventManager::Subscribe(name, MakeHandler(name));
    }
    ~EventLog() {
        for (EventName name : _names) EventManager::Unsubscribe(name, MakeHandler(name));
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    int Count(EventName name) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), name));
    }

    std::vector<EventName> raised;

private:
    // One handler per name, told apart by the method slot the name picks.
    EventManager::Handler MakeHandler(EventName name) {
        EventManager::Handler handler;
        handler.owner = this;
        handler.ownerType = &typeid(EventLog);
        handler.method[0] = static_cast<unsigned char>(name);
        handler.call = [this, name] { raised.push_back(name); };
        return handler;
    }

    std::vector<EventName> _names;
};

// A headless run of the whole game (real services, real Bullet, simulated clock) whose first level
// has been taken away, leaving its environment's ground (top at y 0). Tests build enemies from the
// game's templates or from settings under an arena root of their own, which plays the level's role.
class EnemyArena : public ::testing::Test {
protected:
    static constexpr double kFrame = testing_game::HeadlessGame::kFrame;

    EnemyArena() {
        EventManager::Shutdown();
        _game.BootToFirstLevel();
        engine::Entity* level = Loader().LoadedLevel();
        _scene = &level->GetScene();
        _parent = level->GetTransform().Parent();
        level->Destroy();
        Step();
        _arena = &_scene->CreateEntity("Arena", _parent);
    }
    ~EnemyArena() override {
        _game.Shutdown();
        EventManager::Shutdown();
    }

    engine::World& World() { return _game.World(); }
    GameSystems& Systems() { return *GameSystems::Of(World()); }
    engine::Scene& GameScene() { return *_scene; }
    engine::Entity& Arena() { return *_arena; }
    ContentLoader& Loader() { return _game.Loader(); }
    GameSaveManager& Save() { return World().ProjectContainer().Resolve<GameSaveManager>("test"); }
    GameStateManager& State() { return *World().FindFirstOfType<GameStateManager>(true); }
    CameraController& Cameras() { return *World().FindFirstOfType<CameraController>(true); }
    bool StateIs(GameState state) { return _game.StateIs(state); }

    void Step() { _game.Step(); }
    void Run(double seconds) { _game.Run(seconds); }
    // The player's first touch: the level starts.
    void StartLevel() { State().SetGameState(GameState::Gameplay); }

    // An enemy of the game's templates under the arena, as a level file places it.
    EnemyFacade& Place(const std::string& key, const glm::vec3& position, const std::string& tuning = "{}",
                       float rotationY = 180.0f) {
        auto parsed = std::make_unique<engine::ContentNode::Json>();
        std::string error;
        if (!engine::ParseJsonSafe(tuning, *parsed, error)) throw std::invalid_argument(error);
        _tunings.push_back(std::move(parsed));
        GameScene().BeginBatch();
        engine::Entity& entity = _game.Session().GetTemplates().Instantiate(key, GameScene(), &Arena().GetTransform(),
                                                                      engine::ContentNode(*_tunings.back(), "test level"));
        Put(entity, position, rotationY);
        GameScene().EndBatch();
        return *entity.GetComponent<EnemyFacade>();
    }
    // An enemy built from settings a test has changed.
    EnemyFacade& Build(const EnemySettings& settings, const glm::vec3& position, float rotationY = 180.0f) {
        GameScene().BeginBatch();
        engine::Entity& entity = EnemyBuilder::Build(GameScene(), &Arena().GetTransform(), settings);
        Put(entity, position, rotationY);
        GameScene().EndBatch();
        return *entity.GetComponent<EnemyFacade>();
    }
    // The player's character under the arena, facing +Z.
    engine::Entity& PlaceHero(const glm::vec3& position) {
        GameScene().BeginBatch();
        engine::Entity& hero = _game.Session().GetTemplates().Instantiate("Player/Hero", GameScene(), &Arena().GetTransform());
        Put(hero, position, 0.0f);
        GameScene().EndBatch();
        return hero;
    }
    // The arena's set-up, once everything is placed (a level does this as it is created).
    EnemyInitializer& SetUpArena() {
        EnemyInitializer& initializer = EnemyInitializer::EnsureOn(Arena());
        initializer.Init();
        return initializer;
    }

    static EnemyBodyPart& Part(EnemyFacade& enemy, const std::string& name) {
        for (const auto& part : enemy.BodyPartController()->BodyParts()) {
            if (part && part->Name() == name) return *part;
        }
        throw std::out_of_range("no part " + name);
    }
    static float Health(EnemyFacade& enemy) { return enemy.HealthController()->CurrentHealth(); }

    // A strike of the player with this impulse length on a limb of the part (its first).
    static void Strike(EnemyBodyPart& part, float impulse) {
        engine::Contact contact;
        contact.Impulse = glm::vec3(0.0f, 0.0f, impulse);
        engine::ContactPoint point;
        point.Point = part.WorldPosition();
        point.Impulse = impulse;
        contact.Points.push_back(point);
        part.Colliders().front()->ApplyDamageFromPlayer(contact, EnemyRagdollCollider::kStrikeBaseValue);
    }

    AudioSourceManager& Sounds() { return *World().FindFirstOfType<AudioSourceManager>(true); }
    bool Playing(GameSound sound) { return Sounds().Source(sound)->IsPlaying(); }
    // Silences every game sound, so the next ones can be told apart.
    void Hush() {
        for (GameSound sound : AllGameSounds()) {
            if (engine::AudioSource* source = Sounds().Source(sound)) source->Stop();
        }
    }

private:
    static void Put(engine::Entity& entity, const glm::vec3& position, float rotationY) {
        entity.GetTransform().SetLocalPosition(position);
        entity.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(rotationY), glm::vec3(0.0f, 1.0f, 0.0f)));
    }

    testing_game::HeadlessGame _game;
    engine::Scene* _scene = nullptr;
    engine::Transform* _parent = nullptr;
    engine::Entity* _arena = nullptr;
    std::vector<std::unique_ptr<engine::ContentNode::Json>> _tunings;
};

}  // namespace game::testing_enemy
