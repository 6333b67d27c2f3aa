#include "engine/physics/DriveConstraint.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace engine {

namespace {

// Velocities the solver starts from: this step's forces (gravity among them) already applied.
btVector3 LinearVelocity(const btRigidBody& body, btScalar step) {
    return body.getLinearVelocity() + body.getTotalForce() * (body.getInvMass() * step);
}

btVector3 AngularVelocity(const btRigidBody& body, btScalar step) {
    return body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * step;
}

// The impulse of an implicit spring-damper over one step, for an axis of effective mass m moving
// at speed u with error e: P = h (k (e - h u') - d u'), u' = u + P / m.
btScalar SpringImpulse(btScalar spring, btScalar damper, btScalar error, btScalar speed, btScalar mass, btScalar step) {
    const btScalar gamma = step * (step * spring + damper);
    return (step * spring * error - gamma * speed) / (1.0f + gamma / mass);
}

}  // namespace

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

void DriveConstraint::WriteRow(btConstraintInfo2* info, int row, int axis, btScalar step) const {
    const Drive& drive = _drives[axis];
    const int s = row * info->rowskip;
    btVector3 linearA(0, 0, 0), angularA(0, 0, 0), linearB(0, 0, 0), angularB(0, 0, 0);
    btScalar error;
    if (axis >= 3) {
        // Bullet's angle grows as A turns relative to B about the axis.
        const btVector3 turn = m_calculatedAxis[axis - 3];
        angularA = turn;
        angularB = -turn;
        error = btNormalizeAngle(drive.Target - m_calculatedAxisAngleDiff[axis - 3]);
    } else {
        // The offset is B's anchor from A's along A's axis.
        const btVector3 along = m_calculatedTransformA.getBasis().getColumn(axis);
        linearA = -along;
        linearB = along;
        angularA = -(m_calculatedTransformA.getOrigin() - m_rbA.getCenterOfMassPosition()).cross(along);
        angularB = (m_calculatedTransformB.getOrigin() - m_rbB.getCenterOfMassPosition()).cross(along);
        error = drive.Target - m_calculatedLinearDiff[axis];
    }
    // The row's effective mass, as the solver works it out.
    const btScalar inverseMass = m_rbA.getInvMass() * linearA.length2() + m_rbB.getInvMass() * linearB.length2() +
                                 angularA.dot(m_rbA.getInvInertiaTensorWorld() * angularA) +
                                 angularB.dot(m_rbB.getInvInertiaTensorWorld() * angularB);
    if (inverseMass < SIMD_EPSILON) return;
    const btScalar mass = btScalar(1) / inverseMass;
    const btScalar speed = linearA.dot(LinearVelocity(m_rbA, step)) + angularA.dot(AngularVelocity(m_rbA, step)) +
                           linearB.dot(LinearVelocity(m_rbB, step)) + angularB.dot(AngularVelocity(m_rbB, step));
    const btScalar cap = drive.MaxForce * step;
    const btScalar impulse = std::clamp(SpringImpulse(drive.Spring, drive.Damper, error, speed, mass, step), -cap, cap);

    for (int k = 0; k < 3; ++k) {
        info->m_J1linearAxis[s + k] = linearA[k];
        info->m_J1angularAxis[s + k] = angularA[k];
        info->m_J2linearAxis[s + k] = linearB[k];
        info->m_J2angularAxis[s + k] = angularB[k];
    }
    // A rigid row aiming at the speed the spring's impulse gives, allowed that impulse and no more.
    info->m_constraintError[s] = speed + impulse / mass;
    info->cfm[s] = 0.0f;
    info->m_lowerLimit[s] = std::min(btScalar(0), impulse);
    info->m_upperLimit[s] = std::max(btScalar(0), impulse);
}

}  // namespace engine
