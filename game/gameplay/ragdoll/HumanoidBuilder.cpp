/*
 * Turns a list of limb parameters, given in one body frame at scale 1, into a jointed ragdoll of
 * nested entities. Build walks the list in order and BuildLimb makes each limb against its
 * finished parent, so a parent must stand before its children. A limb's joint ties it to the
 * parent's body, or follows the root settings when it has no parent. The animated copy comes last,
 * since it reads the names and transforms of the finished limbs.
 */
#include "game/gameplay/ragdoll/HumanoidBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "game/gameplay/ragdoll/CopyLimb.h"
#include "game/gameplay/ragdoll/HumanoidIdlePose.h"
#include "game/gameplay/ragdoll/IgnoreCollisionInChild.h"
#include "game/gameplay/ragdoll/SetupPhysicalBody.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {

// Works on its own copy of the drive, so the shared parameters stay at scale 1 for the next build.
engine::JointDrive Scaled(engine::JointDrive drive, float factor) {
    drive.PositionSpring *= factor;
    drive.PositionDamper *= factor;
    return drive;
}

glm::quat BuildRotation(const LimbParameters& limb) { return glm::quat(glm::radians(limb.Rotation)); }

// An axis whose limits are both 0 is locked outright instead of limited to an empty range; a twist
// from -20 to 45 is limited.
engine::JointMotion AngularMotion(float low, float high) {
    return (low == 0.0f && high == 0.0f) ? engine::JointMotion::Locked : engine::JointMotion::Limited;
}

// Keeps the batch open for the whole build unless the caller already holds one.
class BatchScope {
public:
    explicit BatchScope(engine::Scene& scene) : _scene(scene) { _scene.BeginBatch(); }
    // Runs on an exception too, so a build that throws does not leave its batch open.
    ~BatchScope() { _scene.EndBatch(); }

private:
    engine::Scene& _scene;
};

}  // namespace

const HumanoidLimb& Humanoid::Limb(std::string_view name) const {
    auto found = Limbs.find(name);
    if (found == Limbs.end()) throw std::out_of_range("the humanoid has no limb named " + std::string(name));
    return found->second;
}

// The hip is whichever limb was built first, not a lookup of kHip; with no limbs, at(0) throws
// std::out_of_range.
const HumanoidLimb& Humanoid::Hip() const { return Limb(LimbNames.at(0)); }

glm::vec3 HumanoidBuilder::PointInLimb(const HumanoidParameters& parameters, const std::string& limb, const glm::vec3& point,
                                        float scale) {
    const LimbParameters* found = parameters.Find(limb);
    if (!found) throw std::out_of_range("the humanoid has no limb named " + limb);
    // Takes the offset from the limb's origin, scales it, then undoes the limb's turn. For an
    // unturned limb at (0, 1, 0), the point (0, 1.5, 0) at scale 2 becomes (0, 1, 0).
    return glm::inverse(BuildRotation(*found)) * ((point - found->Position) * scale);
}

engine::MeshShape HumanoidBuilder::ShapeOf(const LimbShape& shape, float scale) {
    switch (shape.Kind) {
        case LimbShapeKind::Box: return engine::MeshShape::Box(shape.Size * scale);
        case LimbShapeKind::Sphere: return engine::MeshShape::Sphere(shape.Radius * scale);
        // Leaves the switch for the return below it, so the function returns a value on every
        // path. AddCollider does the same and must treat each kind alike, or the drawn shape and
        // the solid one would differ.
        case LimbShapeKind::Capsule: break;
    }
    return engine::MeshShape::Capsule(shape.Radius * scale, shape.Height * scale,
                                      static_cast<engine::ShapeAxis>(static_cast<int>(shape.Axis)));
}

engine::Collider& HumanoidBuilder::AddCollider(engine::Entity& entity, const LimbShape& shape, float scale) {
    switch (shape.Kind) {
        case LimbShapeKind::Box: return entity.AddComponent<engine::BoxCollider>(shape.Size * scale);
        case LimbShapeKind::Sphere: return entity.AddComponent<engine::SphereCollider>(shape.Radius * scale);
        case LimbShapeKind::Capsule: break;
    }
    return entity.AddComponent<engine::CapsuleCollider>(shape.Radius * scale, shape.Height * scale, shape.Axis);
}

Humanoid HumanoidBuilder::Build(engine::Scene& scene, engine::Entity& parent, const HumanoidParameters& parameters,
                                const HumanoidBuildOptions& options) {
    BatchScope batch(scene);
    Humanoid humanoid;
    humanoid.Root = &parent;
    for (const LimbParameters& limb : parameters.Limbs) {
        // An empty parent name puts the limb straight under the character's entity. A name that is
        // not built yet makes Limb throw std::out_of_range.
        engine::Entity& limbParent = limb.Parent.empty() ? parent : *humanoid.Limb(limb.Parent).Entity;
        HumanoidLimb built = BuildLimb(scene, limbParent, limb, parameters, options, humanoid);
        humanoid.LimbNames.push_back(limb.Name);
        humanoid.Limbs.emplace(limb.Name, built);
    }
    parent.AddComponent<IgnoreCollisionInChild>();
    // Hip needs at least one limb, hence the check on LimbNames.
    if (options.Renderers && parameters.BlobShadowRadius > 0.0f && !humanoid.LimbNames.empty()) {
        humanoid.Hip().Entity->AddComponent<engine::BlobShadow>().Radius = parameters.BlobShadowRadius * options.Scale;
    }
    if (options.AnimatedCopy) BuildAnimatedCopy(scene, humanoid, parameters, options);
    return humanoid;
}

HumanoidLimb HumanoidBuilder::BuildLimb(engine::Scene& scene, engine::Entity& parent, const LimbParameters& limb,
                                        const HumanoidParameters& parameters, const HumanoidBuildOptions& options,
                                        const Humanoid& built) {
    const float scale = options.Scale;
    const LimbParameters* parentLimb = limb.Parent.empty() ? nullptr : parameters.Find(limb.Parent);
    const glm::vec3 parentPosition = parentLimb ? parentLimb->Position : glm::vec3(0.0f);
    const glm::quat parentRotation = parentLimb ? BuildRotation(*parentLimb) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat rotation = BuildRotation(limb);

    engine::Entity& entity = scene.CreateEntity(limb.Name, &parent.GetTransform());
    entity.SetLayer(options.Layer);
    // Positions are listed in the body frame, but a nested entity needs them in its parent's. With
    // the parent at (0, 1, 0) turned 90 degrees about Z, a limb at (0, 1.5, 0) gets the local
    // position (0.5, 0, 0) at scale 1.
    entity.GetTransform().SetLocalPosition(glm::inverse(parentRotation) * ((limb.Position - parentPosition) * scale));
    // The parent's rotation times this one gives back the listed rotation, so turns do not add up
    // down the chain.
    entity.GetTransform().SetLocalRotation(glm::inverse(parentRotation) * rotation);

    HumanoidLimb result;
    result.Entity = &entity;
    result.Body = &entity.AddComponent<engine::RigidBody>();
    // Mass follows volume: at scale 2 a limb weighs 8 times as much.
    result.Body->SetMass(limb.Mass * scale * scale * scale);
    result.Body->SetDrag(parameters.Drag);
    result.Body->SetAngularDrag(parameters.AngularDrag);
    result.Collider = &AddCollider(entity, limb.Shape, scale);
    result.Joint = &entity.AddComponent<engine::ConfigurableJoint>();
    // The torque of gravity on a limb grows with its mass (scale cubed) times its lever arm
    // (scale), so at scale 2 the drives must be 16 times as strong to hold the same pose.
    const float springScale = scale * scale * scale * scale;
    if (parentLimb) {
        BuildLimbJoint(*result.Joint, limb, built.Limb(limb.Parent), PointInLimb(parameters, limb.Name, limb.Anchor, scale),
                       springScale);
    } else {
        BuildRootJoint(*result.Joint, parameters.Root, springScale);
    }
    if (options.Renderers) {
        auto material = engine::Material::Create(parameters.Colours.at(limb.Colour), limb.Colour);
        result.Renderer = &entity.AddComponent<engine::MeshRenderer>(ShapeOf(limb.Shape, scale), std::move(material));
    }
    return result;
}

// No connected body is set here, which is what ties this joint to the world instead of another
// limb.
void HumanoidBuilder::BuildRootJoint(engine::ConfigurableJoint& joint, const RootJoint& root, float springScale) {
    joint.SetXMotion(root.LinearMotion[0]);
    joint.SetYMotion(root.LinearMotion[1]);
    joint.SetZMotion(root.LinearMotion[2]);
    joint.SetAngularXMotion(root.AngularMotion[0]);
    joint.SetAngularYMotion(root.AngularMotion[1]);
    joint.SetAngularZMotion(root.AngularMotion[2]);
    joint.SetXDrive(Scaled(root.LinearDrives[0], springScale));
    joint.SetYDrive(Scaled(root.LinearDrives[1], springScale));
    joint.SetZDrive(Scaled(root.LinearDrives[2], springScale));
    joint.SetAngularXDrive(Scaled(root.AngularXDrive, springScale));
    joint.SetAngularYZDrive(Scaled(root.AngularYZDrive, springScale));
}

void HumanoidBuilder::BuildLimbJoint(engine::ConfigurableJoint& joint, const LimbParameters& limb,
                                     const HumanoidLimb& parent, const glm::vec3& anchor, float springScale) {
    const LimbJoint& settings = limb.Joint;
    joint.SetConnectedBody(parent.Body);
    joint.SetAnchor(anchor);
    // With all three linear axes locked the limb can only turn about the anchor, never pull away
    // from its parent.
    joint.SetXMotion(engine::JointMotion::Locked);
    joint.SetYMotion(engine::JointMotion::Locked);
    joint.SetZMotion(engine::JointMotion::Locked);
    joint.SetAngularXMotion(AngularMotion(settings.LowTwist, settings.HighTwist));
    // A swing has a single limit, so 0 stands in for the low one, and a swing of 0 locks the axis.
    // With both swings at 0 and a twist range, the joint is a hinge.
    joint.SetAngularYMotion(AngularMotion(0.0f, settings.SwingY));
    joint.SetAngularZMotion(AngularMotion(0.0f, settings.SwingZ));
    joint.SetLowAngularXLimit(settings.LowTwist);
    joint.SetHighAngularXLimit(settings.HighTwist);
    joint.SetAngularYLimit(settings.SwingY);
    joint.SetAngularZLimit(settings.SwingZ);
    joint.SetAngularXDrive(Scaled(settings.AngularXDrive, springScale));
    joint.SetAngularYZDrive(Scaled(settings.AngularYZDrive, springScale));
}

void HumanoidBuilder::BuildAnimatedCopy(engine::Scene& scene, Humanoid& humanoid, const HumanoidParameters& parameters,
                                        const HumanoidBuildOptions& options) {
    engine::Entity& copyRoot = scene.CreateEntity(kAnimatedRootName, &humanoid.Root->GetTransform());
    humanoid.AnimatedRoot = &copyRoot;
    // Bones carry the same names as the limbs, so parents are looked up in this map of the copy
    // alone.
    std::map<std::string, engine::Entity*, std::less<>> bones;
    for (const std::string& name : humanoid.LimbNames) {
        const LimbParameters& limb = *parameters.Find(name);
        engine::Entity& boneParent = limb.Parent.empty() ? copyRoot : *bones.at(limb.Parent);
        engine::Entity& bone = scene.CreateEntity(name, &boneParent.GetTransform());
        // The built transforms already contain the scale, so copying them must not apply it again.
        // Equal local rotations also start each limb and its bone in the same pose.
        const engine::Transform& built = humanoid.Limb(name).Entity->GetTransform();
        bone.GetTransform().SetLocalPosition(built.LocalPosition());
        bone.GetTransform().SetLocalRotation(built.LocalRotation());
        bones[name] = &bone;
        // Added without a target; CopyLimb does nothing in a physics step until it has one.
        humanoid.Limb(name).Entity->AddComponent<CopyLimb>();
    }
    // Added after the bones, because its OnCreated searches for them by name and records their
    // rest rotations.
    copyRoot.AddComponent<HumanoidIdlePose>(options.IdlePhase);
    SetupPhysicalBody& setup = humanoid.Root->AddComponent<SetupPhysicalBody>();
    setup.SetAnimatedBody(copyRoot.GetTransform());
    // Runs last, when the limbs have their CopyLimb and the copy's skeleton is complete.
    setup.Setup();
}

}  // namespace game
