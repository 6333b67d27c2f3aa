#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <array>
#include <memory>

namespace engine {

// A six-axis Bullet constraint with spring-damper drives of its own. Each step a drive adds one
// solver row along its axis. A drive that is stiff for the bodies it joins is a soft row of the
// solver: an implicit spring-damper F = k (e - h u') - d u', u' the axis' speed after the step,
// written as the row's error correction and constraint force mixing. The solver then gives it as
// much push as the whole load on the joint needs (a leg carrying the body above it), and the
// implicit form stays stable at any stiffness. A drive soft for its bodies, where such a row
// would not converge, applies the implicit spring's impulse for the two bodies alone, in the
// drive's direction only. Either way the impulse is capped by the drive's maximum force.
class DriveConstraint : public btGeneric6DofSpring2Constraint {
public:
    // Axes 0-2 linear, 3-5 angular, as Bullet counts them; targets in Bullet's own measure.
    struct Drive {
        float Spring = 0.0f;
        float Damper = 0.0f;
        float MaxForce = 0.0f;
        float Target = 0.0f;  // offset along the axis, or Bullet's angle in radians
    };

    using btGeneric6DofSpring2Constraint::btGeneric6DofSpring2Constraint;

    void SetDrive(int axis, const Drive& drive);
    const std::array<Drive, 6>& Drives() const { return _drives; }
    // The same joint (frames, limits, drives, solver settings) between two other bodies: a copy of
    // a world made through the engine, stepped bare by the benchmarks.
    std::unique_ptr<DriveConstraint> CopyBetween(btRigidBody& bodyA, btRigidBody& bodyB) const;
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;

private:
    struct Row {
        btVector3 LinearA{0, 0, 0}, AngularA{0, 0, 0}, LinearB{0, 0, 0}, AngularB{0, 0, 0};
        btScalar Error = 0;
    };

    static bool Active(const Drive& drive) { return drive.Spring > 0.0f || drive.Damper > 0.0f; }
    Row Measure(int axis) const;
    void WriteRow(btConstraintInfo2* info, int row, int axis, btScalar step) const;

    std::array<Drive, 6> _drives{};
    int _baseRows = 0;
};

}  // namespace engine
