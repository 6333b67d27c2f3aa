/*
 * Decides frame by frame what a fighter does between the level's start and its end. OnFrame runs
 * two countdowns, turns the facing towards the player, then lets a running swing finish, starts a
 * new one within reach, or hops closer. The pose plays the swing, and this code watches its clock
 * to fling the weapons at the right moment. The level events set the fighting flag, which CanFight
 * checks together with the facade, the player and the hip. The facade needs its player before
 * OnStart, because the default jump is built there.
 */
#include "game/gameplay/enemy/EnemyFightLoop.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/gameplay/enemy/FightPose.h"
#include "game/gameplay/enemy/JumpToTarget.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace game {

void EnemyFightLoop::SetParts(const Parts& parts) {
    _facade = parts.Facade;
    _hip = parts.Hip;
    _pose = parts.Pose;
    _weapons.clear();
    for (engine::RigidBody* weapon : parts.Weapons) _weapons.emplace_back(weapon);
    _bomber = parts.Bomber;
}

void EnemyFightLoop::SetSettings(const EnemyFightSettings& settings, float bombTriggerRange) {
    _settings = settings;
    _bombTriggerRange = bombTriggerRange;
}

void EnemyFightLoop::OnCreated() {
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyFightLoop::StartFighting);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyFightLoop::StopFighting);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyFightLoop::StopFighting);
}

void EnemyFightLoop::OnStart() {
    engine::RigidBody* hip = _hip.Get();
    if (!hip) return;
    // TurnToPlayer measures the yaw from this rotation, so it is taken once, before the first
    // turn.
    _startRotation = hip->GetTransform().Rotation();
    EnemyFacade* facade = _facade.Get();
    engine::Transform* player = facade ? facade->Player() : nullptr;
    // A movable given through SetMovable beforehand is kept. With none set and a hop of 0, the
    // fighter turns and swings but stays where it is.
    if (!_movable && player && _settings.Hop > 0.0f) {
        _movable = std::make_unique<JumpToTarget>(
            *player, *hip, JumpToTarget::Settings{_settings.Hop, _settings.JumpUp, _settings.Reach * 0.8f});
    }
}

float EnemyFightLoop::Draw(float low, float high) const { return GetWorld().GetRandom().Range(low, high); }

void EnemyFightLoop::StartFighting() {
    _fighting = true;
    // The first moves come a moment after the start, each fighter on its own beat.
    _jumpTimer = Draw(0.5f, _settings.MinJumpInterval);
    _swingTimer = Draw(0.2f, _settings.MinSwingInterval);
}

void EnemyFightLoop::StopFighting() { _fighting = false; }

bool EnemyFightLoop::CanFight() const {
    const EnemyFacade* facade = _facade.Get();
    return _fighting && facade && !facade->IsDead() && facade->Player() && _hip;
}

glm::vec3 EnemyFightLoop::FlatToPlayer() const {
    const EnemyFacade* facade = _facade.Get();
    const engine::Transform* player = facade ? facade->Player() : nullptr;
    if (!player || !_hip) return glm::vec3(0.0f);
    glm::vec3 flat = player->Position() - _hip->GetTransform().Position();
    // Height is dropped, so a player on a ledge counts as near when the ground distance is short.
    flat.y = 0.0f;
    return flat;
}

void EnemyFightLoop::OnFrame() {
    if (!CanFight()) return;
    const float dt = GetTime().DeltaTime();
    _jumpTimer -= dt;
    _swingTimer -= dt;
    const glm::vec3 toPlayer = FlatToPlayer();
    const float distance = glm::length(toPlayer);
    TurnToPlayer(toPlayer);
    if (EnemyBomber* bomber = _bomber.Get(); bomber && distance < _bombTriggerRange) bomber->LightFuse();

    FightPose* pose = _pose.Get();
    if (pose && pose->IsSwinging()) {
        // The flag lets the weapons be flung once per swing; without it the push would be added
        // again on each later frame of the slash.
        if (!_slashed && pose->SwingTime() >= _settings.SwingSeconds * FightPose::kSlashStart) {
            _slashed = true;
            StrikeWithWeapons(toPlayer);
        }
        return;
    }
    if (distance <= _settings.Reach) {
        // The timer is drawn again only when the pose accepts the swing, so a refused one is tried
        // again on the next frame.
        if (_swingTimer <= 0.0f && pose && pose->Swing(_settings.SwingSeconds)) {
            _slashed = false;
            _swingTimer = Draw(_settings.MinSwingInterval, _settings.MaxSwingInterval);
        }
    } else if (distance <= _settings.JumpRange && _jumpTimer <= 0.0f && _movable) {
        _movable->Move();
        _jumpTimer = Draw(_settings.MinJumpInterval, _settings.MaxJumpInterval);
    }
}

void EnemyFightLoop::StrikeWithWeapons(const glm::vec3& towards) {
    if (_settings.SwingSpeed <= 0.0f || glm::length(towards) < 1e-3f) return;
    // Aimed a little high, so the blade comes down across the body.
    const glm::vec3 direction = glm::normalize(glm::normalize(towards) + glm::vec3(0.0f, 0.25f, 0.0f));
    for (const auto& weapon : _weapons) {
        if (!weapon) continue;
        weapon->WakeUp();
        weapon->AddForce(direction * _settings.SwingSpeed, engine::ForceMode::VelocityChange);
    }
}

void EnemyFightLoop::TurnToPlayer(const glm::vec3& toPlayer) {
    FightPose* pose = _pose.Get();
    if (!pose || _settings.TurnRate <= 0.0f || glm::length(toPlayer) < 1e-3f) return;
    // Seen from the start rotation, a player along local +x gives atan2(1, 0), a yaw of about
    // 1.57.
    const glm::vec3 local = glm::inverse(_startRotation) * toPlayer;
    const float wanted = std::atan2(local.x, local.z);
    const float most = _settings.TurnRate * GetTime().DeltaTime();
    // The remainder picks the shorter way round: from 3.0 to -3.0 the difference is -6.0, which
    // becomes about +0.28. The clamp then limits the step, so a turn rate of 3 over a 0.02 s frame
    // moves the yaw by at most 0.06.
    _yaw += std::clamp(std::remainder(wanted - _yaw, glm::two_pi<float>()), -most, most);
    // The body follows its animated copy, whose root bone carries the facing.
    pose->SetFacing(_yaw);
}

}  // namespace game
