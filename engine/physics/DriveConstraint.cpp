#include "engine/physics/DriveConstraint.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace engine {

namespace {

// The solver takes a soft row's constraint force mixing relative to the row's own effective
// mass and relaxes the row by that factor each pass: a row converges well only while the
// factor stays below one. Past this factor a drive is soft for its bodies and takes the
// two-body form.
constexpr btScalar kMaxMixing = 0.5f;

// Velocities the solver starts from: this step's forces (gravity among them) already applied.
btVector3 LinearVelocity(const btRigidBody& body, btScalar step) {
    return body.getLinearVelocity() + body.getTotalForce() * (body.getInvMass() * step);
}

btVector3 AngularVelocity(const btRigidBody& body, btScalar step) {
    return body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * step;
}

}  // namespace

std::unique_ptr<DriveConstraint> DriveConstraint::CopyBetween(btRigidBody& bodyA, btRigidBody& bodyB) const {
    auto copy = std::make_unique<DriveConstraint>(bodyA, bodyB, m_frameInA, m_frameInB, m_rotateOrder);
    copy->m_linearLimits = m_linearLimits;
    for (int axis = 0; axis < 3; ++axis) copy->m_angularLimits[axis] = m_angularLimits[axis];
    copy->m_flags = m_flags;
    copy->_drives = _drives;
    copy->setOverrideNumSolverIterations(getOverrideNumSolverIterations());
    copy->setBreakingImpulseThreshold(getBreakingImpulseThreshold());
    copy->setEnabled(isEnabled());
    return copy;
}

void DriveConstraint::SetDrive(int axis, const Drive& drive) { _drives[axis] = drive; }

void DriveConstraint::getInfo1(btConstraintInfo1* info) {
    btGeneric6DofSpring2Constraint::getInfo1(info);
    _baseRows = info->m_numConstraintRows;
    info->m_numConstraintRows += int(std::count_if(_drives.begin(), _drives.end(), Active));
}

void DriveConstraint::getInfo2(btConstraintInfo2* info) {
    btGeneric6DofSpring2Constraint::getInfo2(info);
    // getInfo1 has just measured the joint's angles and offsets for this step.
    const btScalar step = btScalar(1) / info->fps;
    int row = _baseRows;
    for (int axis = 0; axis < 6; ++axis) {
        if (Active(_drives[axis])) WriteRow(info, row++, axis, step);
    }
}

DriveConstraint::Row DriveConstraint::Measure(int axis) const {
    const Drive& drive = _drives[axis];
    Row row;
    if (axis >= 3) {
        // Bullet's angle grows as A turns relative to B about the axis.
        const btVector3 turn = m_calculatedAxis[axis - 3];
        row.AngularA = turn;
        row.AngularB = -turn;
        row.Error = btNormalizeAngle(drive.Target - m_calculatedAxisAngleDiff[axis - 3]);
    } else {
        // The offset is B's anchor from A's along A's axis.
        const btVector3 along = m_calculatedTransformA.getBasis().getColumn(axis);
        row.LinearA = -along;
        row.LinearB = along;
        row.AngularA = -(m_calculatedTransformA.getOrigin() - m_rbA.getCenterOfMassPosition()).cross(along);
        row.AngularB = (m_calculatedTransformB.getOrigin() - m_rbB.getCenterOfMassPosition()).cross(along);
        row.Error = drive.Target - m_calculatedLinearDiff[axis];
    }
    return row;
}

void DriveConstraint::WriteRow(btConstraintInfo2* info, int index, int axis, btScalar step) const {
    const Drive& drive = _drives[axis];
    const Row row = Measure(axis);
    // The row's inverse effective mass, as the solver works it out.
    const btScalar inverseMass = m_rbA.getInvMass() * row.LinearA.length2() + m_rbB.getInvMass() * row.LinearB.length2() +
                                 row.AngularA.dot(m_rbA.getInvInertiaTensorWorld() * row.AngularA) +
                                 row.AngularB.dot(m_rbB.getInvInertiaTensorWorld() * row.AngularB);
    if (inverseMass < SIMD_EPSILON) return;

    const int s = index * info->rowskip;
    for (int k = 0; k < 3; ++k) {
        info->m_J1linearAxis[s + k] = row.LinearA[k];
        info->m_J1angularAxis[s + k] = row.AngularA[k];
        info->m_J2linearAxis[s + k] = row.LinearB[k];
        info->m_J2angularAxis[s + k] = row.AngularB[k];
    }

    // The implicit spring-damper gives the impulse P = h k e - gamma u' over the step.
    const btScalar gamma = step * (step * drive.Spring + drive.Damper);
    const btScalar cap = drive.MaxForce * step;
    const btScalar mixing = btScalar(1) / (gamma * inverseMass);
    if (mixing <= kMaxMixing) {
        // The solver settles the row at u' = h k e / gamma - P / gamma: that spring, whatever
        // else pushes on the bodies.
        info->m_constraintError[s] = step * drive.Spring * row.Error / gamma;
        info->cfm[s] = mixing;
        info->m_lowerLimit[s] = -cap;
        info->m_upperLimit[s] = cap;
        return;
    }

    // Soft for these bodies: the spring's impulse for them alone, u' = u + P / m, which other
    // loads change little.
    const btScalar speed = row.LinearA.dot(LinearVelocity(m_rbA, step)) + row.AngularA.dot(AngularVelocity(m_rbA, step)) +
                           row.LinearB.dot(LinearVelocity(m_rbB, step)) + row.AngularB.dot(AngularVelocity(m_rbB, step));
    const btScalar impulse =
        std::clamp((step * drive.Spring * row.Error - gamma * speed) / (btScalar(1) + gamma * inverseMass), -cap, cap);
    // A rigid row aiming at the speed that impulse gives, allowed that impulse and no more.
    info->m_constraintError[s] = speed + impulse * inverseMass;
    info->cfm[s] = 0.0f;
    info->m_lowerLimit[s] = std::min(btScalar(0), impulse);
    info->m_upperLimit[s] = std::max(btScalar(0), impulse);
}

}  // namespace engine
