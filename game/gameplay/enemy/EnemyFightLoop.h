#pragma once

#include "engine/core/Component.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/enemy/EnemySettings.h"
#include "game/gameplay/enemy/IMovable.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace game {

class EnemyBomber;
class EnemyFacade;
class FightPose;

// How a fighter presses the player while the level is played: it keeps turning to face the
// player's hip (its animated copy turns, and the body follows), hops closer (its IMovable) every few seconds while out of reach, and swings its
// weapon when within reach, the weapon flung at the player at the slash. A bomber within its
// trigger range lights its own fuse. It stops when the level ends or the enemy dies.
class EnemyFightLoop : public engine::Component {
public:
    struct Parts {
        EnemyFacade* Facade = nullptr;
        engine::RigidBody* Hip = nullptr;
        FightPose* Pose = nullptr;
        std::vector<engine::RigidBody*> Weapons;
        EnemyBomber* Bomber = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetSettings(const EnemyFightSettings& settings, float bombTriggerRange);
    // Replaces the way it moves (a jump towards the player by default).
    void SetMovable(std::unique_ptr<IMovable> movable) { _movable = std::move(movable); }
    IMovable* Movable() const { return _movable.get(); }
    bool IsFighting() const { return _fighting; }

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void StartFighting();
    void StopFighting();
    bool CanFight() const;
    // The player's hip flat on the ground relative to the hip; zero without a player.
    glm::vec3 FlatToPlayer() const;
    void StrikeWithWeapons(const glm::vec3& towards);
    void TurnToPlayer(const glm::vec3& toPlayer);
    float Draw(float low, float high) const;

    EnemyFightSettings _settings;
    float _bombTriggerRange = 0.0f;
    engine::Ref<EnemyFacade> _facade;
    engine::Ref<engine::RigidBody> _hip;
    engine::Ref<FightPose> _pose;
    std::vector<engine::Ref<engine::RigidBody>> _weapons;
    engine::Ref<EnemyBomber> _bomber;
    std::unique_ptr<IMovable> _movable;
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _yaw = 0.0f;  // radians the hip is turned from its start, about the up axis
    float _jumpTimer = 0.0f;
    float _swingTimer = 0.0f;
    bool _slashed = false;
    bool _fighting = false;
};

}  // namespace game
