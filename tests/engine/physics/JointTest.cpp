/*
 * Checks ConfigurableJoint by hanging bars and boxes from the world or from each other, letting
 * time pass, and measuring where they end up. Most tests start from Hanging, which locks the three
 * linear axes at the bar's top and leaves the turn free, and then change motions, drives or limits
 * through JointOf. Gravity is switched off where only the drive or the limit should act, and left
 * on where the joint must carry weight. TurnDegrees reads the resulting angle, which has the
 * opposite sign to the joint's target rotation.
 */
#include "PhysicsFixture.h"

#include "engine/physics/ConfigurableJoint.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <vector>

namespace engine::testing {
namespace {

class JointTest : public PhysicsFixture {
protected:
    // A light bar hanging from the world at its top end by a joint.
    Entity& Hanging(const glm::vec3& top) {
        // The box is one unit long and placed by its centre, half a unit below the wanted top. The
        // anchor at local +0.5 therefore falls exactly on that point.
        Entity& bar = Box("Bar", top - glm::vec3(0.0f, 0.5f, 0.0f), {0.2f, 1.0f, 0.2f}, 1.0f);
        ConfigurableJoint& joint = bar.AddComponent<ConfigurableJoint>();
        joint.SetAnchor({0.0f, 0.5f, 0.0f});
        joint.SetXMotion(JointMotion::Locked);
        joint.SetYMotion(JointMotion::Locked);
        joint.SetZMotion(JointMotion::Locked);
        return bar;
    }

    static ConfigurableJoint& JointOf(Entity& entity) { return *entity.GetComponent<ConfigurableJoint>(); }

    // The bar's turn from where it started, in degrees about the given axis.
    static float TurnDegrees(Entity& entity, const glm::vec3& axis) {
        const glm::quat rotation = entity.GetTransform().Rotation();
        // A unit quaternion holds the axis times the sine of half the angle, and the cosine in w.
        // For -40 degrees about X these are -0.342 and 0.940, and twice the arctangent gives -40
        // back. The axis must have unit length, and the bar must have started unturned.
        return glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(rotation.x, rotation.y, rotation.z), axis), rotation.w));
    }
};

TEST_F(JointTest, LockedLinearAxesKeepTheAnchorInPlaceWhileFreeOnesSlide) {
    Entity& held = Hanging({0.0f, 5.0f, 0.0f});
    Entity& sliding = Hanging({3.0f, 5.0f, 0.0f});
    JointOf(sliding).SetYMotion(JointMotion::Free);
    Seconds(2.0f);
    // The anchor's local point is taken back to the world, so the check holds even if the bar
    // swings about it.
    const glm::vec3 anchor = held.GetTransform().TransformPoint({0.0f, 0.5f, 0.0f});
    EXPECT_LT(glm::length(anchor - glm::vec3(0.0f, 5.0f, 0.0f)), 0.01f);
    EXPECT_NEAR(PositionOf(held).y, 4.5f, 0.01f);
    EXPECT_LT(PositionOf(sliding).y, 0.0f) << "falls along its free axis";
    EXPECT_NEAR(PositionOf(sliding).x, 3.0f, 0.01f);
}

TEST_F(JointTest, AnExplicitConnectedAnchorPullsTheAnchorsTogether) {
    Entity& bar = Hanging({0.0f, 5.0f, 0.0f});
    ConfigurableJoint& joint = JointOf(bar);
    // This point is one unit beside the bar's top, so the joint starts out violated and the solver
    // has to close the gap. Setting it also ends the automatic choice of the connected anchor.
    joint.SetConnectedAnchor({1.0f, 5.0f, 0.0f});  // in the world: there is no connected body
    EXPECT_FALSE(joint.AutoConfigureConnectedAnchor());
    Seconds(3.0f);
    const glm::vec3 anchor = bar.GetTransform().TransformPoint({0.0f, 0.5f, 0.0f});
    EXPECT_LT(glm::distance(anchor, glm::vec3(1.0f, 5.0f, 0.0f)), 0.02f);
}

TEST_F(JointTest, TwoBodiesJoinedWithLockedAxesMoveAsOne) {
    Entity& a = Box("A", {0.0f, 5.0f, 0.0f}, glm::vec3(0.5f));
    Entity& b = Box("B", {1.0f, 5.0f, 0.0f}, glm::vec3(0.5f));
    ConfigurableJoint& joint = b.AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(&BodyOf(a));
    // The anchor is halfway between the two centres: b's left face is at 0.75, and this point at
    // 0.5 lies in the gap.
    joint.SetAnchor({-0.5f, 0.0f, 0.0f});
    for (auto set : {&ConfigurableJoint::SetXMotion, &ConfigurableJoint::SetYMotion, &ConfigurableJoint::SetZMotion,
                     &ConfigurableJoint::SetAngularXMotion, &ConfigurableJoint::SetAngularYMotion,
                     &ConfigurableJoint::SetAngularZMotion}) {
        (joint.*set)(JointMotion::Locked);
    }
    EXPECT_TRUE(joint.IsBuilt());
    BodyOf(a).SetUseGravity(false);
    BodyOf(a).AddTorque({0.0f, 0.0f, 2.0f}, ForceMode::VelocityChange);
    Seconds(1.5f);
    EXPECT_NEAR(glm::distance(PositionOf(a), PositionOf(b)), 1.0f, 0.01f);
    const glm::quat relative = glm::inverse(a.GetTransform().Rotation()) * b.GetTransform().Rotation();
    // The absolute value is taken because q and -q are the same rotation. A w of 0.9999 allows a
    // turn of about 1.6 degrees.
    EXPECT_GT(std::abs(relative.w), 0.9999f) << "no turn between them";
    // Only b has weight, so the equal pair falls at about half of gravity, some 5.5 units in 1.5
    // seconds. Without the joint a would stay at 5.
    EXPECT_LT(PositionOf(a).y, 4.0f) << "b's weight pulls both down";
}

TEST_F(JointTest, AngularDriveTurnsTowardsTheTargetAndGoesLimpWithoutSpring) {
    Entity& bar = Hanging({0.0f, 5.0f, 0.0f});
    BodyOf(bar).SetUseGravity(false);
    ConfigurableJoint& joint = JointOf(bar);
    joint.SetAngularXDrive({500.0f, 20.0f});
    joint.SetTargetRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0)));
    Seconds(1.5f);
    // The body turns to the inverse of the target rotation.
    EXPECT_NEAR(TurnDegrees(bar, {1, 0, 0}), -40.0f, 1.5f);
    EXPECT_LT(glm::length(BodyOf(bar).AngularVelocity()), 0.05f);

    joint.SetAngularXDrive({0.0f, 0.0f});
    // Without drag, a loss of speed could only come from the joint itself.
    BodyOf(bar).SetAngularDrag(0.0f);
    BodyOf(bar).SetAngularVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    // The bar was set spinning about its centre, but the locked anchor makes it turn about its
    // end. The inertia grows from about 0.087 to 0.337, which leaves roughly 0.26 of the speed of
    // 1.
    const float swing = BodyOf(bar).AngularVelocity().x;  // about the anchor now, slower
    EXPECT_GT(swing, 0.2f);
    Seconds(1.0f);
    EXPECT_NEAR(BodyOf(bar).AngularVelocity().x, swing, 0.01f) << "limp: nothing pulls it back";

    joint.SetAngularXDrive({500.0f, 20.0f});
    Seconds(1.5f);
    EXPECT_NEAR(TurnDegrees(bar, {1, 0, 0}), -40.0f, 1.5f) << "restored springs pull it back";
}

TEST_F(JointTest, TheSwingDriveHoldsAPoseAgainstGravityAndYieldsWhenSoft) {
    Entity& stiff = Hanging({0.0f, 5.0f, 0.0f});
    Entity& soft = Hanging({3.0f, 5.0f, 0.0f});
    // Both start horizontal, pointing along +X from the anchor.
    for (Entity* bar : {&stiff, &soft}) {
        // Read before the bar is turned and moved, while the transform still gives the point it
        // hung from.
        const glm::vec3 top = bar->GetTransform().TransformPoint({0.0f, 0.5f, 0.0f});
        // The bar's length runs along its local Y axis; a turn of -90 degrees about Z lays that
        // axis along +X.
        bar->GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
        bar->GetTransform().SetPosition(top + glm::vec3(0.5f, 0.0f, 0.0f));
        JointOf(*bar).SetAnchor({0.0f, 0.5f, 0.0f});
    }
    JointOf(stiff).SetAngularYZDrive({2000.0f, 50.0f});
    JointOf(soft).SetAngularYZDrive({20.0f, 5.0f});
    Seconds(2.0f);
    // The centre is half a unit from the anchor, so a drop of 0.1 allows a sag of about 11.5
    // degrees.
    EXPECT_GT(PositionOf(stiff).y, 4.9f) << "a strong drive holds the bar out level";
    EXPECT_LT(PositionOf(soft).y, PositionOf(stiff).y - 0.2f) << "a weak one sags";
}

TEST_F(JointTest, ATargetMadeFromALimbsPoseTurnsItLikeThatBone) {
    Entity& parent = Box("Parent", {0.0f, 5.0f, 0.0f}, glm::vec3(0.5f));
    BodyOf(parent).SetKinematic(true);
    // With the parent turned, the limb's local and world rotations differ, so confusing the two
    // would miss the wanted pose.
    parent.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    Entity& limb = scene.CreateEntity("Limb", &parent.GetTransform());
    limb.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    limb.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0)));
    limb.AddComponent<RigidBody>().SetUseGravity(false);
    limb.AddComponent<BoxCollider>(glm::vec3(0.2f, 1.0f, 0.2f));
    ConfigurableJoint& joint = limb.AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(&BodyOf(parent));
    joint.SetAnchor({0.0f, 0.5f, 0.0f});
    joint.SetXMotion(JointMotion::Locked);
    joint.SetYMotion(JointMotion::Locked);
    joint.SetZMotion(JointMotion::Locked);
    joint.SetAngularXDrive({1000.0f, 30.0f});
    joint.SetAngularYZDrive({1000.0f, 30.0f});

    // Taken before the first step, because the target is relative to the pose the limb starts in.
    const glm::quat start = limb.GetTransform().LocalRotation();
    const glm::quat wanted = glm::angleAxis(glm::radians(35.0f), glm::normalize(glm::vec3(0.3f, 0.2f, 1.0f)));
    // The drive brings the limb to start * inverse(target). With this target that is start *
    // inverse(start) * wanted, which leaves the wanted local rotation.
    joint.SetTargetRotation(glm::inverse(wanted) * start);
    Seconds(1.5f);
    const glm::quat local = limb.GetTransform().LocalRotation();
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // this allows an error of 2 degrees.
    EXPECT_GT(std::abs(glm::dot(local, wanted)), std::cos(glm::radians(2.0f) / 2.0f));
}

TEST_F(JointTest, LinearDrivePullsTheAnchorBackAlongAFreeAxis) {
    Entity& held = Hanging({0.0f, 5.0f, 0.0f});
    Entity& loose = Hanging({3.0f, 5.0f, 0.0f});
    for (Entity* bar : {&held, &loose}) {
        ConfigurableJoint& joint = JointOf(*bar);
        joint.SetZMotion(JointMotion::Free);
        // With one linear axis free the anchor no longer pins the bar, so the turns are locked to
        // leave sliding along Z as the only motion.
        joint.SetAngularXMotion(JointMotion::Locked);
        joint.SetAngularYMotion(JointMotion::Locked);
        joint.SetAngularZMotion(JointMotion::Locked);
        BodyOf(*bar).SetUseGravity(false);
    }
    JointOf(held).SetZDrive({500.0f, 40.0f});
    for (Entity* bar : {&held, &loose}) BodyOf(*bar).AddForce({0.0f, 0.0f, 3.0f}, ForceMode::VelocityChange);
    Seconds(1.5f);
    EXPECT_NEAR(PositionOf(held).z, 0.0f, 0.01f);
    // Without a drive the bar keeps its 3 units a second and is about 4.5 units away after 1.5
    // seconds.
    EXPECT_GT(PositionOf(loose).z, 3.0f);
    JointOf(held).SetTargetPosition({0.0f, 0.0f, 0.5f});
    Seconds(1.5f);
    // The target position is reached with its own sign, unlike the target rotation, which is
    // followed inversely.
    EXPECT_NEAR(PositionOf(held).z, 0.5f, 0.01f);
    EXPECT_NEAR(PositionOf(held).y, 4.5f, 0.01f) << "its other axes stay locked";
}

TEST_F(JointTest, MaximumForceCapsHowHardADrivePulls) {
    Entity& strong = Hanging({0.0f, 5.0f, 0.0f});
    Entity& capped = Hanging({3.0f, 5.0f, 0.0f});
    for (Entity* bar : {&strong, &capped}) {
        BodyOf(*bar).SetUseGravity(false);
        // The checks below look for negative angles, since a target of +60 degrees turns the bar
        // to -60.
        JointOf(*bar).SetTargetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
    }
    JointOf(strong).SetAngularXDrive({500.0f, 20.0f});
    // A torque of 1 N m turns the bar (0.34 kg m^2 about its anchor) by at most 8.2 degrees in
    // fifteen steps.
    JointOf(capped).SetAngularXDrive({500.0f, 20.0f, 1.0f});
    Seconds(0.3f);
    EXPECT_LT(TurnDegrees(strong, {1, 0, 0}), -50.0f);
    EXPECT_LT(TurnDegrees(capped, {1, 0, 0}), -3.0f) << "it does turn";
    EXPECT_GT(TurnDegrees(capped, {1, 0, 0}), -8.3f) << "but no faster than the force allows";
    Seconds(2.0f);
    EXPECT_NEAR(TurnDegrees(strong, {1, 0, 0}), -60.0f, 1.0f);
}

TEST_F(JointTest, AStiffDriveCarriesAHeavyLoadUpToItsMaximumForce) {
    // A 1 kg bar held out level from the world by its swing drive, a 10 kg block locked to its
    // far end: about 105 N m of weight about the anchor, ten times what the bar alone weighs.
    struct Case {
        float spring;
        float maximumForce;
        float lowestDegrees;  // how far below level the bar may settle
        float highestDegrees;
        bool holds;
    };
    const Case cases[] = {
        {20000.0f, std::numeric_limits<float>::max(), -2.0f, 0.0f, true},
        {5000.0f, std::numeric_limits<float>::max(), -3.0f, -0.3f, true},  // k theta = load: about 1.2 degrees
        {20000.0f, 60.0f, -90.0f, -30.0f, false},                         // too weak a drive to hold it
    };
    // Enough solver passes to carry a load ten times the bar's mass through the rigid rows of
    // the weld and the anchor; the drive is what this measures.
    physics.SetDefaultSolverIterations(60);
    std::vector<Entity*> bars;
    for (const Case& test : cases) {
        // Places the cases 4 units apart so that their bars and loads do not meet. The checks
        // below work out the same point from the index, so both formulas must change together.
        const glm::vec3 top(4.0f * float(bars.size()), 5.0f, 0.0f);
        Entity& bar = Hanging(top);
        bar.GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
        bar.GetTransform().SetPosition(top + glm::vec3(0.5f, 0.0f, 0.0f));
        JointOf(bar).SetAnchor({0.0f, -0.5f, 0.0f});  // the end the turn brought to the anchor
        JointOf(bar).SetAngularYZDrive({test.spring, 50.0f, test.maximumForce});
        // The block is 0.2 wide and centred 1.1 out, so it begins exactly where the bar ends.
        Entity& load = Box("Load", top + glm::vec3(1.1f, 0.0f, 0.0f), glm::vec3(0.2f), 10.0f);
        ConfigurableJoint& weld = load.AddComponent<ConfigurableJoint>();
        weld.SetConnectedBody(&BodyOf(bar));
        for (auto set : {&ConfigurableJoint::SetXMotion, &ConfigurableJoint::SetYMotion, &ConfigurableJoint::SetZMotion,
                         &ConfigurableJoint::SetAngularXMotion, &ConfigurableJoint::SetAngularYMotion,
                         &ConfigurableJoint::SetAngularZMotion}) {
            (weld.*set)(JointMotion::Locked);
        }
        bars.push_back(&bar);
    }
    Seconds(3.0f);
    for (size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 out = PositionOf(*bars[i]) - glm::vec3(4.0f * float(i), 5.0f, 0.0f);
        // The angle of the line from the anchor to the bar's centre, negative below level: a
        // centre at 0.5 out and 0.0105 down gives about -1.2 degrees.
        const float degrees = glm::degrees(std::atan2(out.y, out.x));
        EXPECT_GE(degrees, cases[i].lowestDegrees);
        EXPECT_LE(degrees, cases[i].highestDegrees);
        if (cases[i].holds) {
            EXPECT_LT(glm::length(BodyOf(*bars[i]).AngularVelocity()), 0.05f) << "settled, not shaking";
        }
    }
}

TEST_F(JointTest, LimitedAnglesStopTheTurn) {
    Entity& bar = Hanging({0.0f, 5.0f, 0.0f});
    BodyOf(bar).SetUseGravity(false);
    ConfigurableJoint& joint = JointOf(bar);
    joint.SetAngularXMotion(JointMotion::Limited);
    joint.SetLowAngularXLimit(-20.0f);
    joint.SetHighAngularXLimit(30.0f);
    joint.SetAngularYMotion(JointMotion::Locked);
    joint.SetAngularZMotion(JointMotion::Locked);
    // Turning about the anchor leaves about a quarter of this speed, some 59 degrees a second.
    // That is enough to reach the limit at 30, and on the way back to cover the 50 degrees to -20,
    // within a second each.
    BodyOf(bar).SetAngularVelocity({4.0f, 0.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_NEAR(TurnDegrees(bar, {1, 0, 0}), 30.0f, 3.0f);
    BodyOf(bar).SetAngularVelocity({-4.0f, 0.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_NEAR(TurnDegrees(bar, {1, 0, 0}), -20.0f, 3.0f);
}

TEST_F(JointTest, AJointWaitsForItsBodiesAndLetsGoWhenOneLeaves) {
    Entity& anchor = Box("Anchor", {0.0f, 5.0f, 0.0f}, glm::vec3(0.5f));
    BodyOf(anchor).SetKinematic(true);
    anchor.SetActive(false);
    // The top at 4.75 is the lower face of the anchor box, so the bar hangs directly below it with
    // its centre at 4.25.
    Entity& bar = Hanging({0.0f, 4.75f, 0.0f});
    ConfigurableJoint& joint = JointOf(bar);
    joint.SetConnectedBody(&BodyOf(anchor));
    EXPECT_FALSE(joint.IsBuilt()) << "the connected body is not in the world";
    anchor.SetActive(true);
    // The joint is built as soon as the body becomes active, without a step in between.
    EXPECT_TRUE(joint.IsBuilt());
    Seconds(0.5f);
    EXPECT_NEAR(PositionOf(bar).y, 4.25f, 0.01f);
    anchor.SetActive(false);
    EXPECT_FALSE(joint.IsBuilt());
    Seconds(0.5f);
    // Half a second of free fall takes the bar from 4.25 to about 3.0.
    EXPECT_LT(PositionOf(bar).y, 3.5f) << "free to fall";
    // An inactive connected body keeps the joint waiting, but a destroyed one counts as no
    // connected body, and then the joint attaches to the world.
    anchor.Destroy();
    Steps(2);
    EXPECT_TRUE(joint.IsBuilt()) << "with its connected body gone the joint holds to the world";
}

}  // namespace
}  // namespace engine::testing
