#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>

namespace game {

// Turns bones of an enemy's animated copy on top of its idle pose: some held for good (a gun arm
// raised, a bomb hugged), and the weapon arm through a swing when asked: wound back, slashed
// forwards, then back to rest. On the animated copy's root, after the idle pose.
class FightPose : public engine::Component {
public:
    // Degrees about the bone's X axis (forwards is negative): wound back, then the slash.
    static constexpr float kWindUpDegrees = -95.0f;
    static constexpr float kSlashDegrees = -10.0f;

    void Hold(const std::string& bone, const glm::vec3& eulerDegrees);
    // Turns the whole body (the root bone) this many radians about the up axis from where it stood.
    void SetFacing(float yawRadians) { _facing = yawRadians; }
    float Facing() const { return _facing; }
    void SetSwingBones(std::string upperArm, std::string forearm);
    // Starts a swing of this many seconds; returns false while one runs.
    bool Swing(float seconds);
    bool IsSwinging() const { return _swingLeft > 0.0f; }
    // The swing's share done when the slash starts (0 to 1).
    static constexpr float kSlashStart = 0.45f;
    // Seconds into the running swing; negative when none runs.
    float SwingTime() const { return IsSwinging() ? _swingSeconds - _swingLeft : -1.0f; }

    void OnFrame() override;

private:
    // The swing's turn of the upper arm at a share of the swing done.
    static float SwingDegrees(float done);
    void Turn(const std::string& bone, const glm::quat& turn);

    std::map<std::string, glm::quat> _held;
    std::string _upperArm;
    std::string _forearm;
    float _facing = 0.0f;
    float _swingSeconds = 0.0f;
    float _swingLeft = 0.0f;
};

}  // namespace game
