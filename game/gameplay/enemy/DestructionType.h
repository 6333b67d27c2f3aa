#pragma once

namespace game {

// How a body part of an enemy reacts when the damage it takes crosses the break boundary.
enum class DestructionType {
    Destructible = 0,  // breaks off
    Indestructible = 1,  // never breaks; a fatal blow on it breaks the killing parts instead
    Killing = 2,  // breaking it kills the enemy
};

}  // namespace game
