/*
 * Builds physical humanoids from their description and checks the result limb by limb: bodies,
 * joints, hierarchy, scaling, and the animated copy that an enemy's limbs follow. Expected values
 * come from the same parameters the builder reads, so the tests hold when the authored numbers
 * change. The bone and body searches are checked on a small hand-made hierarchy. The last part
 * breaks one field of the shipped description at a time and expects the reader to reject it,
 * naming the file and the exact path of the field.
 */
#include "engine/content/ContentAsset.h"
#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"
#include "game/gameplay/ragdoll/CopyLimb.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/SetupPhysicalBody.h"
#include "tests/game/gameplay/ragdoll/PhysicsSceneFixture.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace game {
namespace {

// Limbs are looked up by name, so the order here has no effect, but the count must match that of
// the built body.
const std::vector<std::string> kLimbs = {"Hip",      "Spine",     "Head",   "UpperArmL", "ForearmL", "UpperArmR",
                                         "ForearmR", "ThighL",    "ShinL",  "ThighR",    "ShinR"};

class HumanoidTest : public PhysicsSceneFixture {
protected:
    Humanoid Build(const glm::vec3& position, const HumanoidBuildOptions& options = {},
                   const HumanoidParameters& parameters = HumanoidParameters::Default()) {
        scene->BeginBatch();
        // The root is moved before the build, so the limbs are built around its final position.
        engine::Entity& root = scene->CreateEntity("Body");
        root.GetTransform().SetPosition(position);
        Humanoid humanoid = HumanoidBuilder::Build(*scene, root, parameters, options);
        scene->EndBatch();
        return humanoid;
    }
};

TEST_F(HumanoidTest, EveryLimbIsABodyJoinedToItsParentLimbAndTheHipToTheWorld) {
    const HumanoidParameters& parameters = HumanoidParameters::Default();
    const Humanoid humanoid = Build({0.0f, 0.0f, 0.0f});
    // Catches a limb added to the description but not to the list, which the loop below would
    // miss.
    ASSERT_EQ(humanoid.LimbNames.size(), kLimbs.size());
    for (const std::string& name : kLimbs) {
        SCOPED_TRACE(name);
        const HumanoidLimb& limb = humanoid.Limb(name);
        const LimbParameters& authored = *parameters.Find(name);
        EXPECT_FLOAT_EQ(limb.Body->Mass(), authored.Mass);
        EXPECT_TRUE(limb.Body->IsInWorld());
        EXPECT_TRUE(limb.Joint->IsBuilt());
        ASSERT_NE(limb.Renderer, nullptr) << "the window shows every limb";
        // The root stands at the origin, so world positions can be compared directly with the
        // authored ones.
        EXPECT_NEAR(glm::distance(limb.Entity->GetTransform().Position(), authored.Position), 0.0f, 1e-5f);
        // A limb without a parent is the hip: its joint has no connected body, which ties it to
        // the world, and its transform hangs directly under the root.
        if (authored.Parent.empty()) {
            EXPECT_EQ(limb.Joint->ConnectedBody(), nullptr);
            EXPECT_EQ(limb.Entity->GetTransform().Parent(), &humanoid.Root->GetTransform());
        } else {
            EXPECT_EQ(limb.Joint->ConnectedBody(), humanoid.Limb(authored.Parent).Body);
            EXPECT_EQ(limb.Entity->GetTransform().Parent(), &humanoid.Limb(authored.Parent).Entity->GetTransform());
            EXPECT_FLOAT_EQ(limb.Joint->AngularXDrive().PositionSpring, authored.Joint.AngularXDrive.PositionSpring);
            EXPECT_FLOAT_EQ(limb.Joint->LowAngularXLimit(), authored.Joint.LowTwist);
            // Turned limbs (the splayed legs) keep their joints where the description puts them.
            EXPECT_LT(glm::distance(limb.Entity->GetTransform().TransformPoint(limb.Joint->Anchor()), authored.Anchor), 1e-4f);
        }
    }
    EXPECT_THROW(humanoid.Limb("Tail"), std::out_of_range);
}

TEST_F(HumanoidTest, AScaledBodyIsBiggerHeavierAndStiffer) {
    const HumanoidParameters& parameters = HumanoidParameters::Default();
    // Lengths grow by 2, mass with the volume by 2 * 2 * 2 = 8, and springs by 16, because they
    // must hold 8 times the weight on an arm twice as long.
    const Humanoid humanoid = Build({0.0f, 0.0f, 0.0f}, {.Scale = 2.0f, .Renderers = false});
    const HumanoidLimb& head = humanoid.Limb(HumanoidBuilder::kHead);
    const LimbParameters& authored = *parameters.Find(HumanoidBuilder::kHead);
    EXPECT_NEAR(head.Entity->GetTransform().Position().y, 2.0f * authored.Position.y, 1e-4f);
    EXPECT_FLOAT_EQ(head.Body->Mass(), 8.0f * authored.Mass);
    EXPECT_FLOAT_EQ(head.Joint->AngularYZDrive().PositionSpring, 16.0f * authored.Joint.AngularYZDrive.PositionSpring);
    EXPECT_EQ(head.Renderer, nullptr);
}

TEST_F(HumanoidTest, AnEnemyBodyFollowsItsAnimatedCopyAndStaysOnItsFeet) {
    // Without a floor under it the body would have nothing to stand on.
    Floor();
    const Humanoid humanoid = Build({2.0f, 0.0f, 5.0f}, {.AnimatedCopy = true});
    ASSERT_NE(humanoid.AnimatedRoot, nullptr);
    for (const std::string& name : kLimbs) {
        const CopyLimb* copy = humanoid.Limb(name).Entity->GetComponent<CopyLimb>();
        ASSERT_NE(copy, nullptr) << name;
        ASSERT_NE(copy->TargetLimb(), nullptr) << name;
        EXPECT_EQ(copy->TargetLimb()->GetEntity().Name(), name);
        EXPECT_TRUE(copy->TargetLimb()->IsChildOf(humanoid.AnimatedRoot->GetTransform()));
        EXPECT_EQ(copy->ConfigurableJoint(), humanoid.Limb(name).Joint);
    }
    // Starts far above any head height, so the first sample replaces it.
    float lowestHead = 10.0f;
    for (int i = 0; i < 50; ++i) {
        // 50 runs of 0.1 s make the five seconds; sampling after each one catches a body that
        // stumbles and gets up again.
        Run(0.1);
        lowestHead = std::min(lowestHead, humanoid.Limb(HumanoidBuilder::kHead).Entity->GetTransform().Position().y);
    }
    EXPECT_GT(lowestHead, 1.4f) << "five seconds of idling and still standing";
    EXPECT_NEAR(humanoid.Hip().Entity->GetTransform().Position().x, 2.0f, 0.2f);

    // The joint is told the bone's pose, from the pose the limb started in.
    const CopyLimb& arm = *humanoid.Limb(HumanoidBuilder::kUpperArmLeft).Entity->GetComponent<CopyLimb>();
    // The target is worked out before the step that applies it: the inverse of the bone's present
    // local rotation, times the rotation the limb started with.
    const glm::quat expected = glm::inverse(arm.TargetLimb()->LocalRotation()) * arm.StartRotation();
    Steps(1);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_GT(std::abs(glm::dot(arm.ConfigurableJoint()->TargetRotation(), expected)), 0.9999f);
    // A w of 0.99999 is a turn of about half a degree. Without this check a bone that stood still
    // would satisfy the comparison above too.
    EXPECT_LT(std::abs(arm.TargetLimb()->LocalRotation().w), 0.99999f) << "the idle pose moves the arm";
}

TEST(SetupPhysicalBodyTest, FindsTheNearestBodyAboveAndBonesDepthFirst) {
    engine::World world;
    engine::Scene& scene = world.CreateScene("Test");
    engine::Entity& root = scene.CreateEntity("Root");
    engine::Entity& upper = scene.CreateEntity("Upper", &root.GetTransform());
    upper.AddComponent<engine::RigidBody>();
    engine::Entity& plain = scene.CreateEntity("Plain", &upper.GetTransform());
    engine::Entity& lower = scene.CreateEntity("Lower", &plain.GetTransform());
    // Plain carries no body, so the search has to go past it and find the one on Upper.
    EXPECT_EQ(SetupPhysicalBody::FindRigidbodyInParent(&lower.GetTransform()), upper.GetComponent<engine::RigidBody>());
    EXPECT_EQ(SetupPhysicalBody::FindRigidbodyInParent(&root.GetTransform()), nullptr);
    EXPECT_EQ(SetupPhysicalBody::FindInChild(root.GetTransform(), "Lower"), &lower.GetTransform());
    EXPECT_EQ(SetupPhysicalBody::FindInChild(root.GetTransform(), "Root"), nullptr) << "itself excluded";
    EXPECT_EQ(SetupPhysicalBody::FindInChild(root.GetTransform(), "Missing"), nullptr);
    world.Shutdown();
}

// A change to the shipped description, and the field its error must name.
struct BadDescription {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> change;
    const char* field;
};

class HumanoidDescriptionTest : public ::testing::TestWithParam<BadDescription> {};

TEST_P(HumanoidDescriptionTest, NamesTheFieldAtFault) {
    engine::ContentAsset asset;
    std::string error;
    // The document must load first, so that the only fault left in it is the one the case puts in.
    ASSERT_TRUE(engine::ReadJsonFile(HumanoidParameters::DefaultFile(), asset.Document, error)) << error;
    // A made-up path: finding it in the error shows that the reader reports the asset's path
    // rather than the file actually read.
    asset.Path = "characters/Broken.json";
    GetParam().change(asset.Document);
    try {
        HumanoidParameters::Read(asset.Root());
        FAIL() << "accepted: " << GetParam().what;
    } catch (const engine::ContentError& thrown) {
        EXPECT_EQ(thrown.File(), "characters/Broken.json");
        EXPECT_EQ(thrown.Field(), GetParam().field) << thrown.what();
    }
}

// The expected path is the most exact one available. A misspelt field is reported under its wrong
// name, while a second root has no parent field to point at, so the limb itself is named. A parent
// must be listed before its children, which is why limb 1 can't hang from the head.
INSTANTIATE_TEST_SUITE_P(
    Cases, HumanoidDescriptionTest,
    ::testing::Values(
        BadDescription{"misspelt field", [](auto& d) { d["limbs"][1]["mas"] = 2; }, "limbs[1].mas"},
        BadDescription{"parent listed later", [](auto& d) { d["limbs"][1]["parent"] = "Head"; }, "limbs[1].parent"},
        BadDescription{"second root", [](auto& d) { d["limbs"][2].erase("parent"); }, "limbs[2]"},
        BadDescription{"negative mass", [](auto& d) { d["limbs"][0]["mass"] = -1; }, "limbs[0].mass"},
        BadDescription{"unknown colour", [](auto& d) { d["limbs"][3]["colour"] = "plaid"; }, "limbs[3].colour"},
        BadDescription{"inverted limit", [](auto& d) { d["limbs"][4]["joint"]["lowTwist"] = 10; }, "limbs[4].joint.lowTwist"},
        BadDescription{"swing beyond the engine's range", [](auto& d) { d["limbs"][2]["joint"]["swingY"] = 90; },
                       "limbs[2].joint.swingY"},
        BadDescription{"capsule shorter than its ends", [](auto& d) { d["limbs"][3]["shape"]["height"] = 0.1; },
                       "limbs[3].shape.height"},
        BadDescription{"negative spring", [](auto& d) { d["root"]["angularXDrive"]["spring"] = -5; },
                       "root.angularXDrive.spring"},
        BadDescription{"unknown motion", [](auto& d) { d["root"]["linearMotion"][1] = "loose"; }, "root.linearMotion[1]"},
        BadDescription{"no limbs", [](auto& d) { d["limbs"] = nlohmann::ordered_json::array(); }, "limbs"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "second root"
        // becomes "second_root". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace game
