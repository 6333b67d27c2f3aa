#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <array>

namespace engine {

// A six-axis Bullet constraint with spring-damper drives of its own. Each step a drive adds one
// solver row along its axis that may apply, in the direction of the drive, at most the impulse of
// an implicit spring-damper: F = k (e - h u') - d u' with u' the axis' speed after the step. The
// implicit form stays stable at any stiffness (a stiff drive on a light limb simply snaps it to
// its target), and the bound keeps the drive from resisting pushes beyond its spring. The
// impulse is also capped by the drive's maximum force.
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
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;

private:
    static bool Active(const Drive& drive) { return drive.Spring > 0.0f || drive.Damper > 0.0f; }
    void WriteRow(btConstraintInfo2* info, int row, int axis, btScalar step) const;

    std::array<Drive, 6> _drives{};
    int _baseRows = 0;
};

}  // namespace engine
