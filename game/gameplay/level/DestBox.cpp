/*
 * Breaks a crate once the impulses it has taken use up its health. Contacts go to TakeHit, which
 * calls Break at zero; Break removes the body and colliders, hides the intact model, shows the
 * pieces and starts the timed clean-up. The _broken flag is set first and makes later hits return
 * early, so the swap happens once.
 */
#include "game/gameplay/level/DestBox.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

namespace game {

void DestBox::SetParts(engine::Entity& base, engine::Entity& other, const std::vector<engine::Entity*>& others) {
    _base = base;
    _other = other;
    _others.clear();
    for (engine::Entity* piece : others) {
        if (piece) _others.emplace_back(piece);
    }
}

void DestBox::OnCreated() {
    if (engine::Entity* other = _other.Get()) other->SetActive(false);
}

void DestBox::OnContactBegin(const engine::Contact& contact) { TakeHit(contact.ImpulseMagnitude()); }

void DestBox::TakeHit(float impulse) {
    if (_broken) return;
    // Impulses add up without a threshold: with 50 health, hits of 30 and 20 leave exactly 0 and
    // break the crate.
    _health -= impulse;
    if (_health <= 0.0f) Break();
}

void DestBox::Break() {
    _broken = true;
    engine::Entity& entity = GetEntity();
    // Read before the body is destroyed below, because the pieces need it afterwards. A crate
    // without a body gives them zero velocity.
    const glm::vec3 velocity = [&] {
        auto* body = entity.GetComponent<engine::RigidBody>();
        return body ? body->Velocity() : glm::vec3(0.0f);
    }();
    // Out of the world at once (the pieces appear where it stood), destroyed at the frame's end.
    if (auto* body = entity.GetComponent<engine::RigidBody>()) {
        body->SetEnabled(false);
        entity.DestroyComponent(*body);
    }
    for (engine::Collider* collider : entity.GetComponents<engine::Collider>()) {
        collider->SetEnabled(false);
        entity.DestroyComponent(*collider);
    }
    if (engine::Entity* base = _base.Get()) base->SetActive(false);
    if (engine::Entity* other = _other.Get()) {
        other->SetActive(true);
        // The pieces fly on the way the crate was moving.
        for (engine::RigidBody* piece : other->GetComponentsInChildren<engine::RigidBody>()) piece->SetVelocity(velocity);
    }
    StartSequence(RemoveDebris());
}

engine::Sequence DestBox::RemoveDebris() {
    co_await engine::Wait(kDebrisDelaySeconds);
    for (const auto& piece : _others) {
        if (engine::Entity* entity = piece.Get()) entity->Destroy();
        // A short random gap after each piece spreads the removal over several moments.
        co_await engine::Wait(GetWorld().GetRandom().Range(0.01f, 0.1f));
    }
}

}  // namespace game
