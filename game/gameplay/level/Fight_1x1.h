#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class ConfigurableJoint;
class RigidBody;
}  // namespace engine

namespace game {

// The pin of a one-on-one fight: a post that holds one body part of a level object (an enemy's
// hip) in place, so the fight stays where the level put it. When the level is made the post moves
// to where that part stands and a joint with a little play is put on the part; when the level
// starts the joint is connected to the post, its connected anchor at the post's origin.
class Fight_1x1 : public engine::Component {
public:
    static constexpr float kDefaultPlay = 0.25f;

    // The level object to pin (its name under the level's root) and the part of it (an entity name).
    std::string PinnedObject;
    std::string PinnedPart = "Hip";
    // Metres the pinned part may move from the post along each axis.
    float Play = kDefaultPlay;

    engine::ConfigurableJoint* ConfigurableJoint() const { return _configurableJoint.Get(); }
    engine::RigidBody* Rigidbody() const { return _rigidbody.Get(); }

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnLevelStart();
    engine::RigidBody* FindPinnedPart() const;

    engine::Ref<engine::ConfigurableJoint> _configurableJoint;
    engine::Ref<engine::RigidBody> _rigidbody;
};

}  // namespace game
