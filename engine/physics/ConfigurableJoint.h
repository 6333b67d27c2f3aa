#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <limits>
#include <memory>

namespace engine {

class DriveConstraint;
class PhysicsWorld;
class RigidBody;

// How the joint treats one of its six axes.
enum class JointMotion { Locked, Limited, Free };

// A drive pulls an axis towards its target like a spring with a damper, never harder than the
// maximum force (newtons, or newton metres for angles). A spring and damper of 0 leave it limp.
struct JointDrive {
    float PositionSpring = 0.0f;
    float PositionDamper = 0.0f;
    float MaximumForce = std::numeric_limits<float>::max();
};

// Holds the body on its entity to a connected body (or to the world when none is set), axis by
// axis. The joint's axes are the entity's axis and secondary axis (default X and Y) and their
// cross product; its origin is the anchor (entity local space), which by default is matched on
// the connected body where it lies when the joint is made. Angles are measured from the relative
// pose the two bodies have when the joint is made. The angular X drive pulls the twist about the
// joint's X axis, the angular YZ drive the swing about Y and Z, and the linear drives the anchor
// along the joint's axes, towards the targets. As with other engines' configurable joints, the
// joint drives the body to the inverse of the target rotation, relative to its start orientation:
// a target of inverse(local rotation wanted) * (local rotation at start) poses a limb like a bone.
// The two bodies do not collide with each other unless collision is enabled.
class ConfigurableJoint : public Component {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    RigidBody* ConnectedBody() const;
    void SetConnectedBody(RigidBody* body);

    glm::vec3 Anchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& local);
    // On the connected body (its entity's local space), or in the world when there is none.
    glm::vec3 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const glm::vec3& point);
    bool AutoConfigureConnectedAnchor() const { return _autoConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    glm::vec3 Axis() const { return _axis; }
    void SetAxis(const glm::vec3& local);
    glm::vec3 SecondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(const glm::vec3& local);

    JointMotion XMotion() const { return _motion[0]; }
    JointMotion YMotion() const { return _motion[1]; }
    JointMotion ZMotion() const { return _motion[2]; }
    JointMotion AngularXMotion() const { return _motion[3]; }
    JointMotion AngularYMotion() const { return _motion[4]; }
    JointMotion AngularZMotion() const { return _motion[5]; }
    void SetXMotion(JointMotion motion) { SetMotion(0, motion); }
    void SetYMotion(JointMotion motion) { SetMotion(1, motion); }
    void SetZMotion(JointMotion motion) { SetMotion(2, motion); }
    void SetAngularXMotion(JointMotion motion) { SetMotion(3, motion); }
    void SetAngularYMotion(JointMotion motion) { SetMotion(4, motion); }
    void SetAngularZMotion(JointMotion motion) { SetMotion(5, motion); }

    // Limits of the limited axes: a distance either way (world units) for the linear axes, angles
    // in degrees for the angular ones (the Y limit stays below 90, a limit of the decomposition).
    float LinearLimit() const { return _linearLimit; }
    void SetLinearLimit(float distance);
    float LowAngularXLimit() const { return _lowAngularX; }
    void SetLowAngularXLimit(float degrees);
    float HighAngularXLimit() const { return _highAngularX; }
    void SetHighAngularXLimit(float degrees);
    float AngularYLimit() const { return _angularY; }
    void SetAngularYLimit(float degrees);
    float AngularZLimit() const { return _angularZ; }
    void SetAngularZLimit(float degrees);

    JointDrive XDrive() const { return _drives[0]; }
    JointDrive YDrive() const { return _drives[1]; }
    JointDrive ZDrive() const { return _drives[2]; }
    JointDrive AngularXDrive() const { return _drives[3]; }
    JointDrive AngularYZDrive() const { return _drives[4]; }
    void SetXDrive(const JointDrive& drive) { SetDrive(0, drive); }
    void SetYDrive(const JointDrive& drive) { SetDrive(1, drive); }
    void SetZDrive(const JointDrive& drive) { SetDrive(2, drive); }
    void SetAngularXDrive(const JointDrive& drive) { SetDrive(3, drive); }
    void SetAngularYZDrive(const JointDrive& drive) { SetDrive(4, drive); }

    glm::quat TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(const glm::quat& rotation);
    // Where the anchor should sit relative to the connected anchor, along the joint's axes.
    glm::vec3 TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(const glm::vec3& position);

    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    // Whether the joint holds its bodies in a physics world now.
    bool IsBuilt() const { return _constraint != nullptr; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void SetMotion(int axis, JointMotion motion);
    void SetDrive(int index, const JointDrive& drive);
    // Makes the constraint when both bodies are in the world; returns whether it exists.
    bool TryBuild();
    void TearDown();
    // Changes that make the constraint anew (bodies, anchors, axes, collision).
    void Rebuild();
    void ApplyLimits();
    void ApplyDrives();
    // Re-expresses the frames after a body's centre of mass moved.
    void RefreshFrames();
    RigidBody* OwnBody() const;

    PhysicsWorld* _physics = nullptr;
    int _registryIndex = -1;
    std::unique_ptr<DriveConstraint> _constraint;
    RigidBody* _builtBody = nullptr;
    RigidBody* _builtConnected = nullptr;
    Ref<RigidBody> _connected;

    glm::vec3 _anchor{0.0f};
    glm::vec3 _connectedAnchor{0.0f};
    bool _autoConnectedAnchor = true;
    glm::vec3 _axis{1.0f, 0.0f, 0.0f};
    glm::vec3 _secondaryAxis{0.0f, 1.0f, 0.0f};
    std::array<JointMotion, 6> _motion{JointMotion::Free, JointMotion::Free, JointMotion::Free,
                                       JointMotion::Free, JointMotion::Free, JointMotion::Free};
    float _linearLimit = 0.0f;
    float _lowAngularX = 0.0f;
    float _highAngularX = 0.0f;
    float _angularY = 0.0f;
    float _angularZ = 0.0f;
    std::array<JointDrive, 5> _drives{};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _targetPosition{0.0f};
    bool _enableCollision = false;

    // The joint frame in each entity's unscaled frame (the world's for no connected body),
    // taken when the joint is made.
    glm::vec3 _framePosition{0.0f};
    glm::quat _frameRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _connectedFramePosition{0.0f};
    glm::quat _connectedFrameRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
