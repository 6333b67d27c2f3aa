#pragma once

namespace game {

// The mass and root drive springs of one limb in each movement state. The idle values are taken
// from the limb as built; the moving ones come from content.
struct BaseMovementSettings {
    float IdleMass = 1.0f;
    float IdleAngularXDrive = 0.0f;
    float IdleAngularYZDrive = 0.0f;
    float MovingMass = 1.0f;
    float MovingAngularXDrive = 0.0f;
    float MovingAngularYZDrive = 0.0f;
};

}  // namespace game
