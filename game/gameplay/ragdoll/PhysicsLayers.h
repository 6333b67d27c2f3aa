#pragma once

#include "engine/physics/PhysicsWorld.h"

#include <cstdint>

namespace game {

// The physics layers of the game's objects. Level geometry stays on the default layer.
namespace PhysicsLayers {
inline constexpr int Default = 0;
inline constexpr int Player = 8;  // the limbs of the player's character
inline constexpr int PlayerWeapon = 9;  // the weapon the player swings
inline constexpr int Enemy = 10;  // the limbs of enemies
inline constexpr int EnemyWeapon = 11;  // enemies' weapons and damaging colliders
inline constexpr int Projectile = 12;
inline constexpr int Pickup = 13;  // coins, gems, keys, med kits (triggers)
inline constexpr int PlayerTrigger = 14;  // the character's pick-up volume
// "MetaSelectedRoom": the selected meta room and everything in it; the other rooms stay on Default.
inline constexpr int MetaSelectedRoom = 15;

// The layers whose contacts hurt an enemy: the player's weapon and body.
inline constexpr uint32_t PlayerStrikeMask = engine::LayerBit(Player) | engine::LayerBit(PlayerWeapon);
}  // namespace PhysicsLayers

}  // namespace game
