#pragma once

#include "game/gameplay/ragdoll/RagdollController.h"

namespace game {

// The body controller of an enemy; it adds nothing to the shared one.
class EnemyRagdollController : public RagdollController {};

}  // namespace game
