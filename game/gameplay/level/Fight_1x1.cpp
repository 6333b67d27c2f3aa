/*
 * Ties a named body part of a level object to this post in two stages. OnStart finds the part,
 * moves the post onto it and prepares the joint; OnLevelStart then connects that joint to the
 * post's own body. The _configurableJoint handle links the stages and stays empty when no part was
 * found.
 */
#include "game/gameplay/level/Fight_1x1.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/base/EventManager.h"

#include <functional>

namespace game {

namespace {

// Searches depth first below root, without testing root itself. A child with the right name but no
// rigid body does not end the search, which goes on into its children.
engine::RigidBody* FindBody(const engine::Transform& root, const std::string& name) {
    for (const engine::Transform* child : root.Children()) {
        if (child->GetEntity().Name() == name) {
            if (auto* body = child->GetEntity().GetComponent<engine::RigidBody>()) return body;
        }
        if (engine::RigidBody* body = FindBody(*child, name)) return body;
    }
    return nullptr;
}

}  // namespace

void Fight_1x1::OnCreated() {
    _rigidbody = GetComponent<engine::RigidBody>();
    EventManager::Subscribe(EventName::LevelStart, this, &Fight_1x1::OnLevelStart);
}

void Fight_1x1::OnDestroyed() { EventManager::Unsubscribe(EventName::LevelStart, this, &Fight_1x1::OnLevelStart); }

engine::RigidBody* Fight_1x1::FindPinnedPart() const {
    const engine::Transform* level = GetTransform().Parent();
    if (!level) return nullptr;
    for (const engine::Transform* object : level->Children()) {
        // The first object with this name decides: if it lacks the part, later ones of the same
        // name are not tried.
        if (object->GetEntity().Name() == PinnedObject) return FindBody(*object, PinnedPart);
    }
    return nullptr;
}

void Fight_1x1::OnStart() {
    engine::RigidBody* part = FindPinnedPart();
    if (!part) {
        engine::Log::Warning("Fight_1x1: no part \"{}\" of \"{}\" in the level; nothing is pinned", PinnedPart, PinnedObject);
        return;
    }
    // Done before the joint is connected, as the connected anchor will be the post's origin; a
    // post left elsewhere would pull the part towards it.
    GetTransform().SetPosition(part->GetTransform().Position());
    engine::ConfigurableJoint& joint = part->GetEntity().AddComponent<engine::ConfigurableJoint>();
    joint.SetXMotion(engine::JointMotion::Limited);
    joint.SetYMotion(engine::JointMotion::Limited);
    joint.SetZMotion(engine::JointMotion::Limited);
    joint.SetAngularXMotion(engine::JointMotion::Free);
    joint.SetAngularYMotion(engine::JointMotion::Free);
    joint.SetAngularZMotion(engine::JointMotion::Free);
    joint.SetLinearLimit(Play);
    _configurableJoint = joint;
}

void Fight_1x1::OnLevelStart() {
    engine::ConfigurableJoint* joint = _configurableJoint.Get();
    if (!joint) return;
    // Switched off before the body is connected, so the zero anchor set below is the one that
    // holds.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedBody(_rigidbody.Get());
    joint->SetConnectedAnchor(glm::vec3(0.0f));
}

}  // namespace game
