/*
 * Finds the carrier by name once at the start, then moves the pickup along with it every frame
 * until it dies.
 */
#include "game/gameplay/level/CarriedPickup.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "game/gameplay/enemy/EnemyFacade.h"

namespace game {

void CarriedPickup::OnStart() {
    const engine::Transform* level = GetTransform().Parent();
    if (level) {
        for (const engine::Transform* object : level->Children()) {
            // If several enemies share the name, the last one wins.
            if (object->GetEntity().Name() != Carrier) continue;
            if (auto* facade = object->GetEntity().GetComponent<EnemyFacade>()) _carrier = *facade;
        }
    }
    if (!_carrier) engine::Log::Warning("carried pickup: no enemy \"{}\" in the level; it stays where it was put", Carrier);
}

void CarriedPickup::OnFrame() {
    const EnemyFacade* carrier = _carrier.Get();
    // Returning without a move is what leaves the pickup at its last position.
    if (!carrier || carrier->IsDead()) return;
    const engine::Transform* hip = carrier->RootBone();
    // Without a hip bone the height counts from the enemy's own origin.
    const glm::vec3 base = hip ? hip->Position() : carrier->GetTransform().Position();
    GetTransform().SetPosition(base + glm::vec3(0.0f, Height, 0.0f));
}

}  // namespace game
