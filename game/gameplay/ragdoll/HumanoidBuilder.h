#pragma once

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/ragdoll/HumanoidParameters.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The parts of one built limb. Every limb has a body, a collider and a joint (the root's joint
// holds it to the world); the renderer is null when the build was asked for none.
struct HumanoidLimb {
    engine::Entity* Entity = nullptr;
    engine::RigidBody* Body = nullptr;
    engine::Collider* Collider = nullptr;
    engine::ConfigurableJoint* Joint = nullptr;
    engine::MeshRenderer* Renderer = nullptr;
};

// What HumanoidBuilder::Build made, limbs by name.
struct Humanoid {
    engine::Entity* Root = nullptr;  // the entity the limbs were built under
    engine::Entity* AnimatedRoot = nullptr;  // the animated copy, when one was asked for
    std::vector<std::string> LimbNames;  // in build order, the hip first
    std::map<std::string, HumanoidLimb, std::less<>> Limbs;

    bool Has(std::string_view name) const { return Limbs.find(name) != Limbs.end(); }
    // Throws std::out_of_range naming the limb when there is none of that name.
    const HumanoidLimb& Limb(std::string_view name) const;
    const HumanoidLimb& Hip() const;
};

struct HumanoidBuildOptions {
    // Layer of every limb's entity.
    int Layer = 0;
    // Sizes and positions are multiplied by it; masses by its cube, joint springs and dampers by
    // its fourth power, so a big body holds its pose as well as a small one.
    float Scale = 1.0f;
    bool Renderers = true;
    // Adds an animated copy of the skeleton (plain transforms, moved by HumanoidIdlePose) and a
    // CopyLimb on every limb that drives it towards the copy's matching bone.
    bool AnimatedCopy = false;
    // Seconds the idle animation starts into its cycle, so a crowd does not sway in step.
    float IdlePhase = 0.0f;
};

// Builds a humanoid ragdoll by code: hip (root), spine, head, two upper arms, two forearms, two
// thighs, two shins, each an entity nested under its parent limb with a rigid body, a collider, a
// joint to the parent limb's body (limits and angular drives that hold the build pose) and a
// renderer of its shape. The hip's joint holds it to the world. An IgnoreCollisionInChild goes on
// the root, so a body's own limbs never collide. Callers add the damage side themselves
// (PlayerRagdollCollider or EnemyRagdollCollider on each limb, and the matching RagdollController
// on the root) after Build returns; everything is made in one batch that ends inside Build, unless
// the caller already has a batch open (a template), in which case it is created with the caller's.
class HumanoidBuilder {
public:
    static constexpr const char* kHip = "Hip";
    static constexpr const char* kSpine = "Spine";
    static constexpr const char* kHead = "Head";
    static constexpr const char* kUpperArmLeft = "UpperArmL";
    static constexpr const char* kUpperArmRight = "UpperArmR";
    static constexpr const char* kForearmLeft = "ForearmL";
    static constexpr const char* kForearmRight = "ForearmR";
    static constexpr const char* kThighLeft = "ThighL";
    static constexpr const char* kThighRight = "ThighR";
    static constexpr const char* kShinLeft = "ShinL";
    static constexpr const char* kShinRight = "ShinR";
    static constexpr const char* kAnimatedRootName = "AnimatedBody";

    // Builds the limbs under `parent` (the character's root entity).
    static Humanoid Build(engine::Scene& scene, engine::Entity& parent, const HumanoidParameters& parameters,
                          const HumanoidBuildOptions& options = {});

    // A point of the body's build frame (a joint's anchor, a grip) in the local space of the limb
    // of that name as built at the given scale; limbs may be built turned. Throws
    // std::out_of_range for an unknown limb.
    static glm::vec3 PointInLimb(const HumanoidParameters& parameters, const std::string& limb, const glm::vec3& point,
                                 float scale = 1.0f);
    // The renderer shape that matches a limb's collider at the given scale.
    static engine::MeshShape ShapeOf(const LimbShape& shape, float scale);
    // Adds the collider of a limb's shape to an entity.
    static engine::Collider& AddCollider(engine::Entity& entity, const LimbShape& shape, float scale);

private:
    static HumanoidLimb BuildLimb(engine::Scene& scene, engine::Entity& parent, const LimbParameters& limb,
                                  const HumanoidParameters& parameters, const HumanoidBuildOptions& options,
                                  const Humanoid& built);
    static void BuildRootJoint(engine::ConfigurableJoint& joint, const RootJoint& root, float springScale);
    static void BuildLimbJoint(engine::ConfigurableJoint& joint, const LimbParameters& limb, const HumanoidLimb& parent,
                               const glm::vec3& anchor, float springScale);
    static void BuildAnimatedCopy(engine::Scene& scene, Humanoid& humanoid, const HumanoidParameters& parameters,
                                  const HumanoidBuildOptions& options);
};

}  // namespace game
