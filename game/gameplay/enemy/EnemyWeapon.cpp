#include "game/gameplay/enemy/EnemyWeapon.h"

#include "engine/core/Entity.h"

namespace game {

void EnemyWeapon::OnCreated() {
    if (!_joint) _joint = GetComponent<engine::ConfigurableJoint>();
}

void EnemyWeapon::Destroy() {
    engine::ConfigurableJoint* joint = _joint.Get();
    if (!joint) return;
    // Disabling lets go at once; the component itself goes at the end of the frame.
    joint->SetEnabled(false);
    joint->GetEntity().DestroyComponent(*joint);
    _joint.Reset();
}

}  // namespace game
