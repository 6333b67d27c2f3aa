#pragma once

#include "engine/core/Entity.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace game {

// What a body of the player's character needs to know about an enemy object that hurts it on
// contact (a melee weapon, a fist): whether it hurts now, and how a contact's impulse becomes
// damage (clamp(impulse length * Multiplier, MinValue, MaxValue)). Enemy weapons and damaging
// colliders implement it beside their component base.
class IContactDamageSource {
public:
    virtual ~IContactDamageSource() = default;
    virtual bool IsActive() const = 0;
    virtual float MinValue() const = 0;
    virtual float MaxValue() const = 0;
    virtual float Multiplier() const = 0;
};

// A hazard that burns the limbs touching it that take lava damage, this much per second.
class ILava {
public:
    virtual ~ILava() = default;
    virtual float DamagePerSec() const = 0;
};

// Every component of type T on the object on the other side of a contact: the other collider's
// entity, or, when that has none, the entity of the body the collider moves with.
template <typename T>
std::vector<T*> FindOnOther(const engine::Contact& contact) {
    std::vector<T*> found;
    auto collect = [&found](const engine::Entity& entity) {
        for (const auto& component : entity.Components()) {
            if (component->IsDestroyRequested()) continue;
            if (auto* typed = engine::ComponentCast<T>(component.get())) found.push_back(typed);
        }
    };
    if (engine::Entity* entity = contact.OtherEntity.Get()) collect(*entity);
    if (found.empty()) {
        engine::RigidBody* body = contact.OtherBody.Get();
        engine::Entity* bodyEntity = body ? &body->GetEntity() : nullptr;
        if (bodyEntity && bodyEntity != contact.OtherEntity.Get()) collect(*bodyEntity);
    }
    return found;
}

}  // namespace game
