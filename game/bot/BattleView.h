#pragma once

#include "engine/core/Object.h"
#include "game/gameplay/player/StickMapping.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace game {

// What the player bot sees of the level in play, read afresh every frame: where its weapon and
// body are, the enemies still standing with the parts of them that can still be broken, and the
// pickups that can be taken now. Positions are world positions.
struct BattleView {
    struct Part {
        glm::vec3 Position{0.0f};
        bool Killing = false;  // breaking it kills (the head)
    };
    struct Enemy {
        engine::ObjectId Id;
        std::string Name;
        glm::vec3 Centre{0.0f};  // the hip
        std::vector<Part> Parts;  // the parts that can still break
        float Health = 0.0f;
    };
    enum class PickupKind { Coin, Gem, Key, MedKit, Skin };
    struct Pickup {
        engine::ObjectId Id;
        PickupKind Kind = PickupKind::Coin;
        glm::vec3 Position{0.0f};
    };

    bool HasPlayer = false;
    glm::vec3 Weapon{0.0f};
    glm::vec3 WeaponVelocity{0.0f};
    glm::vec3 Hip{0.0f};
    glm::vec3 HipVelocity{0.0f};
    float Floor = 0.0f;  // the height the hero stands on
    StickMapping Stick;  // how the stick pushes the weapon for the camera in use
    float Health = 0.0f;
    float MaxHealth = 0.0f;
    std::vector<Enemy> Enemies;  // alive
    std::vector<Pickup> Pickups;  // collectable now
    struct Breakable {
        engine::ObjectId Id;
        glm::vec3 Centre{0.0f};
    };
    std::vector<Breakable> Chests;  // the level's chests not yet broken
    int DeadEnemies = 0;
    int BrokenParts = 0;
    float EnemyHealth = 0.0f;  // summed over the living

    const Enemy* FindEnemy(engine::ObjectId id) const {
        for (const Enemy& enemy : Enemies) {
            if (enemy.Id == id) return &enemy;
        }
        return nullptr;
    }
};

}  // namespace game
