/*
 * Turns the JSON description of a humanoid into a HumanoidParameters value and fails on the first
 * field that breaks a rule. Load opens the file and passes its root node to Read, which takes the
 * damping values, then the colours, the root joint and last the limbs. That order matters, because
 * each limb is checked against the colours and the limbs already stored in the half-built result.
 * The helpers in the unnamed namespace each read one kind of node, and two of them are also
 * reachable through ReadRootJoint and ReadLimbShape. Default keeps one shared copy for the whole
 * program.
 */
#include "game/gameplay/ragdoll/HumanoidParameters.h"

#include "engine/content/ContentRoot.h"
#include "game/gameplay/ragdoll/ContentFile.h"

#include <algorithm>

namespace game {

namespace {

// The match is exact and case-sensitive, so "Free" is refused. No return follows the last line:
// the function relies on Fail never coming back.
engine::JointMotion ReadMotion(const engine::ContentNode& node) {
    const std::string motion = node.AsString();
    if (motion == "locked") return engine::JointMotion::Locked;
    if (motion == "limited") return engine::JointMotion::Limited;
    if (motion == "free") return engine::JointMotion::Free;
    node.Fail("expected \"locked\", \"limited\" or \"free\"");
}

std::array<engine::JointMotion, 3> ReadMotions(const engine::ContentNode& node) {
    const std::vector<engine::ContentNode> elements = node.Elements();
    // The count is checked before indexing, so a list of two motions fails here instead of reading
    // past its end.
    if (elements.size() != 3) node.Fail("expected 3 motions (x, y, z)");
    return {ReadMotion(elements[0]), ReadMotion(elements[1]), ReadMotion(elements[2])};
}

// Fields that the chosen kind does not use keep the defaults of LimbShape: a sphere still carries
// a Height of 0.4, so readers must look at Kind first.
LimbShape ReadShapeNode(const engine::ContentNode& node) {
    LimbShape shape;
    const std::string kind = node.String("kind");
    if (kind == "capsule") {
        // The allowed keys depend on the kind, so a "size" left on a capsule is an error rather
        // than silently ignored.
        node.RequireOnly({"kind", "radius", "height", "axis"});
        shape.Kind = LimbShapeKind::Capsule;
        shape.Radius = node.Positive("radius");
        shape.Height = node.Positive("height");
        // Height includes both end caps, which take one radius each. Radius 0.3 with height 0.5
        // fails because 0.5 is below 0.6, while height 0.6 passes and leaves no straight middle
        // part.
        if (shape.Height < 2.0f * shape.Radius) node.Member("height").Fail("a capsule is at least twice its radius long");
        const std::string axis = node.String("axis", "y");
        if (axis == "x") {
            shape.Axis = engine::CapsuleDirection::X;
        } else if (axis == "y") {
            shape.Axis = engine::CapsuleDirection::Y;
        } else if (axis == "z") {
            shape.Axis = engine::CapsuleDirection::Z;
        } else {
            node.Member("axis").Fail("expected \"x\", \"y\" or \"z\"");
        }
    } else if (kind == "box") {
        node.RequireOnly({"kind", "size"});
        shape.Kind = LimbShapeKind::Box;
        shape.Size = node.Vec3("size");
        // One flat edge is enough to refuse the box: 0.2, 0, 0.2 fails.
        if (shape.Size.x <= 0.0f || shape.Size.y <= 0.0f || shape.Size.z <= 0.0f) {
            node.Member("size").Fail("every edge must be above 0");
        }
    } else if (kind == "sphere") {
        node.RequireOnly({"kind", "radius"});
        shape.Kind = LimbShapeKind::Sphere;
        shape.Radius = node.Positive("radius");
    } else {
        node.Member("kind").Fail("expected \"capsule\", \"box\" or \"sphere\"");
    }
    return shape;
}

// Both ends of the range are allowed. The key is used only to place the failure on the offending
// member.
void CheckAngle(const engine::ContentNode& node, std::string_view key, float value, float low, float high) {
    if (value < low || value > high) node.Member(key).Fail("the angle must lie within its range");
}

LimbJoint ReadJoint(const engine::ContentNode& node) {
    node.RequireOnly({"lowTwist", "highTwist", "swingY", "swingZ", "angularXDrive", "angularYZDrive"});
    LimbJoint joint;
    joint.LowTwist = node.Number("lowTwist");
    joint.HighTwist = node.Number("highTwist");
    joint.SwingY = node.Number("swingY");
    joint.SwingZ = node.Number("swingZ");
    // Low twist ends at 0 and high twist starts there, so the pair can never be inverted and needs
    // no comparison with each other. A lowTwist of 10 fails even when highTwist is 40.
    CheckAngle(node, "lowTwist", joint.LowTwist, -180.0f, 0.0f);
    CheckAngle(node, "highTwist", joint.HighTwist, 0.0f, 180.0f);
    // The engine's swing about Y stays below 90 degrees.
    CheckAngle(node, "swingY", joint.SwingY, 0.0f, 89.0f);
    CheckAngle(node, "swingZ", joint.SwingZ, 0.0f, 180.0f);
    joint.AngularXDrive = ReadJointDrive(node.Member("angularXDrive"));
    joint.AngularYZDrive = ReadJointDrive(node.Member("angularYZDrive"));
    return joint;
}

// All five members are read without a fallback, so the defaults of RootJoint never stand in for
// one that was left out.
RootJoint ReadRootNode(const engine::ContentNode& node) {
    node.RequireOnly({"linearMotion", "angularMotion", "linearDrives", "angularXDrive", "angularYZDrive"});
    RootJoint root;
    root.LinearMotion = ReadMotions(node.Member("linearMotion"));
    root.AngularMotion = ReadMotions(node.Member("angularMotion"));
    const std::vector<engine::ContentNode> drives = node.Member("linearDrives").Elements();
    if (drives.size() != 3) node.Member("linearDrives").Fail("expected 3 drives (x, y, z)");
    for (size_t i = 0; i < 3; ++i) root.LinearDrives[i] = ReadJointDrive(drives[i]);
    root.AngularXDrive = ReadJointDrive(node.Member("angularXDrive"));
    root.AngularYZDrive = ReadJointDrive(node.Member("angularYZDrive"));
    return root;
}

// Takes the parameters as built so far: Limbs holds just the limbs listed earlier, and Colours
// must already be complete.
LimbParameters ReadLimb(const engine::ContentNode& node, const HumanoidParameters& parameters) {
    node.RequireOnly({"name", "parent", "shape", "position", "rotation", "anchor", "mass", "colour", "joint"});
    LimbParameters limb;
    limb.Name = node.String("name");
    if (limb.Name.empty()) node.Member("name").Fail("a limb needs a name");
    // Parents are looked up by name, so a repeated name would make that lookup ambiguous.
    if (parameters.Find(limb.Name)) node.Member("name").Fail("a second limb of this name");
    limb.Parent = node.String("parent", "");
    limb.Shape = ReadShapeNode(node.Member("shape"));
    limb.Position = node.Vec3("position");
    limb.Rotation = node.Vec3("rotation", limb.Rotation);
    limb.Mass = node.Positive("mass");
    limb.Colour = node.String("colour");
    if (!parameters.Colours.count(limb.Colour)) node.Member("colour").Fail("no colour of this name");
    // An empty list means this is the first limb, the root. It gets its own position as anchor and
    // keeps a default Joint, since its real joint is in HumanoidParameters::Root.
    if (parameters.Limbs.empty()) {
        if (!limb.Parent.empty()) node.Member("parent").Fail("the first limb is the root and has no parent");
        if (node.Has("joint") || node.Has("anchor")) node.Fail("the root's joint is described under \"root\"");
        limb.Anchor = limb.Position;
        return limb;
    }
    if (limb.Parent.empty()) node.Fail("only the first limb may be without a parent");
    // The limb being read is not in the list yet, so naming itself as parent fails just like
    // naming a later limb. This keeps the hierarchy free of cycles.
    if (!parameters.Find(limb.Parent)) node.Member("parent").Fail("the parent must be a limb listed before this one");
    limb.Anchor = node.Vec3("anchor");
    limb.Joint = ReadJoint(node.Member("joint"));
    return limb;
}

}  // namespace

// Searches from the front and returns a pointer into Limbs, which stops being valid once the
// vector grows or is moved from. An unknown name gives null.
const LimbParameters* HumanoidParameters::Find(const std::string& name) const {
    auto found = std::find_if(Limbs.begin(), Limbs.end(), [&](const LimbParameters& limb) { return limb.Name == name; });
    return found == Limbs.end() ? nullptr : &*found;
}

HumanoidParameters HumanoidParameters::Read(const engine::ContentNode& node) {
    node.RequireOnly({"drag", "angularDrag", "blobShadowRadius", "colours", "root", "limbs"});
    HumanoidParameters parameters;
    // The struct's own defaults serve as fallbacks, so leaving out all three keys gives 0, 0.05
    // and 0.5. Zero is accepted; only negative values fail below.
    parameters.Drag = node.Number("drag", parameters.Drag);
    parameters.AngularDrag = node.Number("angularDrag", parameters.AngularDrag);
    parameters.BlobShadowRadius = node.Number("blobShadowRadius", parameters.BlobShadowRadius);
    if (parameters.Drag < 0.0f) node.Member("drag").Fail("cannot be negative");
    if (parameters.AngularDrag < 0.0f) node.Member("angularDrag").Fail("cannot be negative");
    if (parameters.BlobShadowRadius < 0.0f) node.Member("blobShadowRadius").Fail("cannot be negative");
    const engine::ContentNode colours = node.Member("colours");
    if (!colours.IsObject()) colours.Fail("expected an object of named colours");
    // Just the names are taken from the iteration; Colour parses and checks each value. This must
    // be done before the limbs are read, or every limb's colour would be unknown.
    for (const auto& [name, value] : colours.Value().items()) parameters.Colours[name] = colours.Colour(name);
    parameters.Root = ReadRootNode(node.Member("root"));
    const engine::ContentNode limbs = node.Member("limbs");
    // ReadLimb finishes before its result is appended, so it sees the earlier limbs only, and
    // Limbs keeps the order of the file.
    for (const engine::ContentNode& limb : limbs.Elements()) parameters.Limbs.push_back(ReadLimb(limb, parameters));
    if (parameters.Limbs.empty()) limbs.Fail("a body needs at least its root limb");
    return parameters;
}

// Shares its code with Read, so a root joint in another file obeys the same keys and checks.
RootJoint HumanoidParameters::ReadRootJoint(const engine::ContentNode& node) { return ReadRootNode(node); }

LimbShape HumanoidParameters::ReadLimbShape(const engine::ContentNode& node) { return ReadShapeNode(node); }

HumanoidParameters HumanoidParameters::Load(const std::filesystem::path& file) {
    // The asset is a named local so that it outlives the Read call walking its nodes.
    const engine::ContentAsset asset = ReadContentFile(file);
    return Read(asset.Root());
}

std::filesystem::path HumanoidParameters::DefaultFile() { return engine::ContentRoot::Path() / "characters" / "Humanoid.json"; }

const HumanoidParameters& HumanoidParameters::Default() {
    // Loaded on the first call. If Load throws, the static stays uninitialised and the next call
    // tries again.
    static const HumanoidParameters parameters = Load(DefaultFile());
    return parameters;
}

}  // namespace game
