#pragma once

#include "engine/content/ContentNode.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"

#include <glm/glm.hpp>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

enum class LimbShapeKind { Capsule, Box, Sphere };

// The collider (and drawn shape) of one limb, in world units before any build scale.
struct LimbShape {
    LimbShapeKind Kind = LimbShapeKind::Capsule;
    float Radius = 0.1f;  // capsule, sphere
    float Height = 0.4f;  // capsule: whole length, end caps included
    engine::CapsuleDirection Axis = engine::CapsuleDirection::Y;
    glm::vec3 Size{0.2f};  // box: full edge lengths
};

// How a limb's joint to its parent limb bends (degrees) and how hard it holds the build pose.
struct LimbJoint {
    float LowTwist = -30.0f;  // about the joint's X axis (the body's sideways axis: knees, elbows)
    float HighTwist = 30.0f;
    float SwingY = 30.0f;  // about the limb's up axis
    float SwingZ = 30.0f;  // about the body's forward axis
    engine::JointDrive AngularXDrive;
    engine::JointDrive AngularYZDrive;
};

// One limb of a humanoid. Positions and rotations are in the body's build frame (feet at y 0,
// facing +Z, the character's right hand towards -X).
struct LimbParameters {
    std::string Name;
    std::string Parent;  // empty for the root (the hip)
    LimbShape Shape;
    glm::vec3 Position{0.0f};  // the limb's centre
    glm::vec3 Rotation{0.0f};  // Euler angles in degrees (legs splay outwards to stand steady)
    glm::vec3 Anchor{0.0f};  // where the joint to the parent sits (the shoulder, the knee)
    float Mass = 1.0f;
    std::string Colour;  // a key of HumanoidParameters::Colours
    LimbJoint Joint;
};

// The root's joint holds the hip to the world: its axes' motions and the drives towards the pose
// and place the hip had when built.
struct RootJoint {
    std::array<engine::JointMotion, 3> LinearMotion{engine::JointMotion::Free, engine::JointMotion::Free,
                                                    engine::JointMotion::Free};
    std::array<engine::JointMotion, 3> AngularMotion{engine::JointMotion::Free, engine::JointMotion::Free,
                                                     engine::JointMotion::Free};
    std::array<engine::JointDrive, 3> LinearDrives{};
    engine::JointDrive AngularXDrive;
    engine::JointDrive AngularYZDrive;
};

// A humanoid ragdoll as content describes it: limbs in build order (parents first, the root
// first of all), the root's joint, the damping of every limb and the named colours of the limbs.
struct HumanoidParameters {
    std::vector<LimbParameters> Limbs;
    RootJoint Root;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    // The soft shadow under the hip that low render quality draws, world units across from the
    // middle at full size; 0 draws none.
    float BlobShadowRadius = 0.5f;
    std::map<std::string, glm::vec4> Colours;

    const LimbParameters* Find(const std::string& name) const;

    // Throws engine::ContentError naming the file and the field: a missing or mistyped field, an
    // unknown field, a limb whose parent comes later or does not exist, a second root, a
    // non-positive size or mass, an unknown colour, an inverted or out-of-range joint limit.
    static HumanoidParameters Read(const engine::ContentNode& node);
    // The parts of a description that other character files share.
    static RootJoint ReadRootJoint(const engine::ContentNode& node);
    static LimbShape ReadLimbShape(const engine::ContentNode& node);
    static HumanoidParameters Load(const std::filesystem::path& file);
    // content/characters/Humanoid.json, read once.
    static const HumanoidParameters& Default();
    static std::filesystem::path DefaultFile();
};

}  // namespace game
