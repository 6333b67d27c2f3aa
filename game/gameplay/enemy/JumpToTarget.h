#pragma once

#include "engine/core/Entity.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/enemy/IMovable.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// A hop towards a target: the body's centre of mass leaps up and forwards, and the place its root
// joint holds it to moves along by the same step, so the body lands there and stays. It never
// hops closer than the stopping distance.
class JumpToTarget : public IMovable {
public:
    struct Settings {
        float Hop = 2.0f;  // metres along the ground per jump
        float JumpUp = 3.0f;  // upward speed, m/s
        float StopDistance = 1.5f;  // metres from the target
    };

    JumpToTarget(engine::Transform& target, engine::RigidBody& centerOfMass, const Settings& settings);

    void Move() override;

    // Where the root joint holds the body now, in the world.
    glm::vec3 Home() const { return _home; }

private:
    engine::Ref<engine::Entity> _target;
    engine::Ref<engine::RigidBody> _centerOfMass;
    Settings _settings;
    glm::vec3 _start{0.0f};
    glm::vec3 _home{0.0f};
    glm::quat _jointFrame{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
