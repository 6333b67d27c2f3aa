/*
 * Checks which colliders meet, what is reported about it and what queries find, by stepping a
 * small simulated world. A typical test builds a ground and some bodies, lets time pass with
 * Seconds or Steps, and then reads positions or a ContactLog. Heights carry most of the proof: the
 * ground's top is at y = 0, so a ball of radius 0.5 that is held rests at 0.5, and one that passes
 * through is soon below zero. Waiting times are chosen from free fall at 9.81, so changing a
 * height or a time means working out the other again.
 */
#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

class CollisionTest : public PhysicsFixture {};

struct LayerCase {
    int ballLayer;
    int groundLayer;
    bool collide;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one that comes through PhysicsFixture.
class LayerMatrixTest : public CollisionTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, LayersThatDoNotCollidePassThrough) {
    const LayerCase& c = GetParam();
    physics.SetLayerCollision(8, 9, false);
    Ground(0.0f, c.groundLayer);
    Entity& ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    ball.SetLayer(c.ballLayer);
    Seconds(1.0f);
    if (c.collide) {
        EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.02f);
    } else {
        // One second of free fall covers about 4.9 units, from 1.0 to about -3.9, so -2 leaves
        // room on both sides.
        EXPECT_LT(PositionOf(ball).y, -2.0f);
    }
}

// Only the pair 8 and 9 is switched off. The case 9, 8 shows that the order of the layers does not
// matter; 8, 8 and 8, 0 show that layer 8 still meets the others.
INSTANTIATE_TEST_SUITE_P(Matrix, LayerMatrixTest,
                         ::testing::Values(LayerCase{0, 0, true}, LayerCase{8, 9, false}, LayerCase{9, 8, false},
                                           LayerCase{8, 8, true}, LayerCase{8, 0, true}));

TEST_F(CollisionTest, ChangingALayerOrTheMatrixTakesEffectAtOnce) {
    Ground(0.0f, 0);
    Entity& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    Seconds(0.5f);
    ASSERT_NEAR(PositionOf(ball).y, 0.5f, 0.02f);
    // The ball is already at rest on the ground, so the change has to reach an existing contact
    // and not just new ones. Half a second of fall then takes it from 0.5 to about -0.7.
    physics.SetLayerCollision(0, 0, false);
    EXPECT_FALSE(physics.LayersCollide(0, 0));
    Seconds(0.5f);
    EXPECT_LT(PositionOf(ball).y, 0.0f) << "the resting contact went with the matrix change";
    ball.SetLayer(3);
    ball.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    // Clears the speed gained while falling, about 4.9 units a second, so that the ball starts
    // from rest at its resting height.
    BodyOf(ball).SetVelocity(glm::vec3(0.0f));
    Seconds(0.5f);
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.02f) << "layer 3 still meets layer 0";
}

TEST_F(CollisionTest, IgnoredPairsPassThroughUntilIgnoredNoMore) {
    Entity& ground = Ground(0.0f);
    Entity& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    Collider& groundCollider = *ground.GetComponent<Collider>();
    Collider& ballCollider = *ball.GetComponent<Collider>();
    physics.IgnoreCollision(groundCollider, ballCollider);
    // Asked with the two colliders swapped: an ignored pair has no order.
    EXPECT_TRUE(physics.IsCollisionIgnored(ballCollider, groundCollider));
    Seconds(0.3f);
    // A fall of 0.3 seconds covers about 0.44 units, which brings the ball from 0.5 to about 0.06.
    EXPECT_LT(PositionOf(ball).y, 0.2f);
    physics.IgnoreCollision(groundCollider, ballCollider, false);
    // The ball is inside the ground by now. It is lifted clear before the next step, so it lands
    // from above instead of being pushed out. The fall of 1.5 units takes about 0.55 seconds and
    // the rest of the second lets it settle.
    ball.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    BodyOf(ball).SetVelocity(glm::vec3(0.0f));
    Seconds(1.0f);
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.02f);
}

TEST_F(CollisionTest, ABodyOfSeveralCollidersIsIgnoredOnlyWhenAllItsPairsAre) {
    Entity& ground = Ground(0.0f);
    Entity& body = scene.CreateEntity("Dumbbell");
    body.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    body.AddComponent<RigidBody>();
    Entity& left = scene.CreateEntity("Left", &body.GetTransform());
    left.GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    Collider& leftBall = left.AddComponent<SphereCollider>(0.5f);
    Entity& right = scene.CreateEntity("Right", &body.GetTransform());
    right.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    Collider& rightBall = right.AddComponent<SphereCollider>(0.5f);
    Collider& floor = *ground.GetComponent<Collider>();

    // Only one of the body's two pairs with the floor is ignored. If the left ball sank on its
    // own, the body would tip over and its centre would leave 0.5; it stays level because the body
    // as a whole still collides until the second pair is ignored too.
    physics.IgnoreCollision(leftBall, floor);
    Seconds(1.5f);
    EXPECT_NEAR(PositionOf(body).y, 0.5f, 0.05f) << "the right ball still rests on the floor";
    physics.IgnoreCollision(rightBall, floor);
    Seconds(0.5f);
    EXPECT_LT(PositionOf(body).y, 0.0f);
}

TEST_F(CollisionTest, ChildCollidersMakeOneBodyWithItsCentreBetweenThem) {
    Ground(0.0f);
    Entity& body = scene.CreateEntity("Body");
    body.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    RigidBody& rigid = body.AddComponent<RigidBody>();
    Entity& a = scene.CreateEntity("A", &body.GetTransform());
    a.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    BoxCollider& boxA = a.AddComponent<BoxCollider>(glm::vec3(1.0f));
    Entity& b = scene.CreateEntity("B", &body.GetTransform());
    b.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    b.AddComponent<BoxCollider>(glm::vec3(1.0f));
    EXPECT_EQ(boxA.AttachedRigidBody(), &rigid);
    EXPECT_EQ(rigid.Colliders().size(), 2u);
    // Two equal boxes at x = 0 and x = 2 put the centre of mass at 1, away from the entity's own
    // origin. It is read before the first step, so adding a collider must be enough to bring it up
    // to date.
    EXPECT_NEAR(rigid.CenterOfMass().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rigid.WorldCenterOfMass().x, 1.0f, 1e-5f);
    Seconds(1.5f);
    // Both boxes land flat, side by side, and the children follow the body.
    EXPECT_NEAR(PositionOf(a).y, 0.5f, 0.03f);
    EXPECT_NEAR(PositionOf(b).y, 0.5f, 0.03f);
    // The distance the children were given locally must survive the landing, since they are parts
    // of one rigid body.
    EXPECT_NEAR(PositionOf(b).x - PositionOf(a).x, 2.0f, 1e-3f);
}

TEST_F(CollisionTest, ACollidersBodyGoingAwayLeavesItStatic) {
    Entity& shelf = scene.CreateEntity("Shelf");
    shelf.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    RigidBody& shelfBody = shelf.AddComponent<RigidBody>();
    // Kinematic, so the shelf does not fall during the step that runs before the ball arrives.
    shelfBody.SetKinematic(true);
    BoxCollider& board = shelf.AddComponent<BoxCollider>(glm::vec3(4.0f, 0.2f, 4.0f));
    EXPECT_EQ(board.AttachedRigidBody(), &shelfBody);
    shelf.DestroyComponent(shelfBody);
    // The attachment is checked only after a step has run since the component's destruction.
    Steps(1);
    EXPECT_EQ(board.AttachedRigidBody(), nullptr);
    Entity& ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    Seconds(1.0f);
    // The board is 0.2 thick and centred at 2, so its top is at 2.1 and the ball's centre rests
    // 0.5 above that. The board must therefore still be solid and in place without its body.
    EXPECT_NEAR(PositionOf(ball).y, 2.6f, 0.02f);
}

TEST_F(CollisionTest, ContactsAreReportedToBothEntitiesAsBeginStayEnd) {
    Entity& ground = Ground(0.0f);
    ContactLog& groundLog = ground.AddComponent<ContactLog>();
    Entity& ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    ContactLog& ballLog = ball.AddComponent<ContactLog>();
    Seconds(1.0f);
    // The ball lands after about 0.32 seconds and rests for the remaining time, yet the expected
    // list names "stay" once for all those steps.
    EXPECT_EQ(ballLog.Kinds(), (std::vector<std::string>{"begin", "stay"}));
    EXPECT_EQ(groundLog.Kinds(), (std::vector<std::string>{"begin", "stay"}));
    EXPECT_EQ(ballLog.entries.front().other, "Ground");
    EXPECT_EQ(groundLog.entries.front().other, "Ball");
    ASSERT_FALSE(ballLog.lastContact.Points.empty());
    EXPECT_GT(ballLog.lastContact.Points.front().Normal.y, 0.99f) << "normals point towards the receiver";
    EXPECT_LT(groundLog.lastContact.Points.front().Normal.y, -0.99f);
    EXPECT_GT(ballLog.lastContact.Impulse.y, 0.0f) << "the ground pushes the ball up";
    // To stay at rest the ball needs mass times gravity times the step length as its impulse in
    // each step; the expected value has no mass factor because the mass is 1.
    EXPECT_NEAR(ballLog.lastContact.ImpulseMagnitude(), 9.81f * Step(), 0.05f) << "resting: the impulse carries the weight";
    EXPECT_EQ(groundLog.lastContact.OtherBody.Get(), &BodyOf(ball));
    EXPECT_FALSE(ballLog.lastContact.OtherBody.IsAlive()) << "the ground is static";

    // Without gravity the ball keeps rising and cannot land again, so "end" stays the last entry.
    // It climbs 1.5 units in the half second.
    BodyOf(ball).SetUseGravity(false);
    BodyOf(ball).SetVelocity({0.0f, 3.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_EQ(ballLog.Kinds().back(), "end");
    EXPECT_EQ(groundLog.Kinds().back(), "end");
    EXPECT_EQ(ballLog.entries.back().points, 0u);
}

TEST_F(CollisionTest, TheImpulseOfAnImpactGrowsWithItsSpeed) {
    Ground(0.0f);
    float previous = 0.0f;
    for (float speed : {2.0f, 5.0f, 10.0f}) {
        // The gap to the ground is only 0.02, and with gravity off the ball hits at exactly the
        // speed it was given.
        Entity& ball = Ball("Ball", {0.0f, 0.52f, 0.0f});
        BodyOf(ball).SetUseGravity(false);
        BodyOf(ball).SetVelocity({0.0f, -speed, 0.0f});
        ContactLog& log = ball.AddComponent<ContactLog>();
        Seconds(0.2f);
        const ContactLog::Entry* begin = log.First("begin");
        // Asserted, not expected, because the entry is dereferenced below.
        ASSERT_NE(begin, nullptr) << speed;
        // An inelastic stop takes the whole momentum: mass times speed.
        EXPECT_NEAR(begin->impulse, speed, 0.15f * speed) << speed;
        EXPECT_NEAR(log.firstContact.RelativeVelocity.y, -speed, 1e-3f) << "the ball's speed against the ground";
        EXPECT_GT(begin->impulse, previous);
        previous = begin->impulse;
        // The next ball starts at the same place, so this one has to be gone, with a step in
        // between, before that ball is made.
        ball.Destroy();
        Steps(1);
    }
}

TEST_F(CollisionTest, ChangingASizeRebuildsTheShape) {
    Ground(0.0f);
    Entity& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    Seconds(0.3f);
    ASSERT_NEAR(PositionOf(ball).y, 0.5f, 0.02f);
    // At 0.5 the larger sphere reaches half a unit into the ground; it has to be pushed out until
    // its centre is one radius up.
    ball.GetComponent<SphereCollider>()->SetRadius(1.0f);
    Seconds(1.0f);
    EXPECT_NEAR(PositionOf(ball).y, 1.0f, 0.02f);
    // The sphere's centre is now the entity's position plus 0.5. It still rests at 1.0, which
    // leaves the entity at 0.5.
    ball.GetComponent<SphereCollider>()->SetCenter({0.0f, 0.5f, 0.0f});
    Seconds(1.0f);
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.02f) << "its centre rests a radius up, the entity half a unit below it";
}

TEST_F(CollisionTest, TheBodysEntityHearsOfContactsOfItsChildColliders) {
    Ground(0.0f);
    Entity& body = scene.CreateEntity("Body");
    body.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    body.AddComponent<RigidBody>();
    ContactLog& bodyLog = body.AddComponent<ContactLog>();
    Entity& foot = scene.CreateEntity("Foot", &body.GetTransform());
    foot.GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    foot.AddComponent<SphereCollider>(0.25f);
    ContactLog& footLog = foot.AddComponent<ContactLog>();
    Seconds(1.0f);
    ASSERT_FALSE(bodyLog.entries.empty());
    EXPECT_EQ(bodyLog.entries.front().kind, "begin");
    // The foot has the collider and its parent has the body. Both entities get the same reports,
    // and ThisCollider tells the parent which child was touched.
    EXPECT_EQ(footLog.entries.size(), bodyLog.entries.size());
    EXPECT_EQ(bodyLog.lastContact.ThisCollider.Get(), foot.GetComponent<Collider>());
}

TEST_F(CollisionTest, TriggersReportWhatEntersAndLeavesAndPushNothing) {
    Entity& zone = scene.CreateEntity("Zone");
    zone.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    zone.AddComponent<BoxCollider>(glm::vec3(2.0f)).SetTrigger(true);
    ContactLog& zoneLog = zone.AddComponent<ContactLog>();
    Entity& staticThing = scene.CreateEntity("Post");
    // The post stands inside the zone from the start but out of the ball's way: it begins at x =
    // 0.4, while the ball reaches only to 0.25.
    staticThing.GetTransform().SetPosition({0.5f, 5.0f, 0.0f});
    staticThing.AddComponent<BoxCollider>(glm::vec3(0.2f));
    Entity& ball = Ball("Ball", {0.0f, 8.0f, 0.0f}, 0.25f);
    ContactLog& ballLog = ball.AddComponent<ContactLog>();
    BodyOf(ball).SetUseGravity(false);
    BodyOf(ball).SetVelocity({0.0f, -5.0f, 0.0f});
    // The zone spans y = 4 to 6. The ball touches it with its centre at 6.25, after 0.35 seconds,
    // and leaves it at 3.75, after 0.85 seconds, so both events fall within the run.
    Seconds(1.2f);
    EXPECT_EQ(zoneLog.Kinds(), (std::vector<std::string>{"trigger-begin", "trigger-end"}));
    EXPECT_EQ(zoneLog.entries.front().other, "Ball") << "a static collider in a static trigger is not reported";
    EXPECT_EQ(ballLog.Kinds(), (std::vector<std::string>{"trigger-begin", "trigger-end"}));
    EXPECT_EQ(ballLog.entries.front().other, "Zone");
    EXPECT_NEAR(BodyOf(ball).Velocity().y, -5.0f, 1e-4f) << "a trigger pushes nothing";
}

TEST_F(CollisionTest, ATriggerCarriedByABodyMovesWithIt) {
    Entity& carrier = Ball("Carrier", {0.0f, 5.0f, 0.0f}, 0.2f);
    BodyOf(carrier).SetUseGravity(false);
    BodyOf(carrier).SetVelocity({4.0f, 0.0f, 0.0f});
    Entity& sensor = scene.CreateEntity("Sensor", &carrier.GetTransform());
    sensor.AddComponent<SphereCollider>(1.0f).SetTrigger(true);
    ContactLog& sensorLog = sensor.AddComponent<ContactLog>();
    // Above the carrier's path, within the sensor's reach of it from 1.02 units either side.
    Entity& pickup = scene.CreateEntity("Pickup");
    pickup.GetTransform().SetPosition({3.0f, 5.8f, 0.0f});
    pickup.AddComponent<SphereCollider>(0.3f);
    EXPECT_EQ(sensor.GetComponent<Collider>()->AttachedRigidBody(), &BodyOf(carrier));
    // The carrier gets to x = 1.6, still 1.4 short of the pickup. The next 0.4 seconds bring it to
    // 3.2, within reach. Its solid ball of radius 0.2 passes below the pickup without touching it,
    // as the centres stay at least 0.8 apart.
    Seconds(0.4f);
    EXPECT_TRUE(sensorLog.Kinds().empty());
    Seconds(0.4f);
    EXPECT_EQ(sensorLog.Kinds(), (std::vector<std::string>{"trigger-begin"}));
    EXPECT_NEAR(BodyOf(carrier).Velocity().x, 4.0f, 1e-4f) << "its own trigger does not slow the carrier";
}

// Deactivates or destroys things from inside the reports.
class Saboteur : public Component {
public:
    // Get() returns null once the other entity is gone, hence the check. The deactivation comes
    // last and also silences the components of this entity that have not been called yet.
    void OnContactBegin(const Contact& contact) override {
        if (Entity* other = contact.OtherEntity.Get()) other->Destroy();
        GetEntity().SetActive(false);
    }
};

TEST_F(CollisionTest, HandlersMayDestroyOrDeactivateWhatTheReportsName) {
    Entity& ground = Ground(0.0f);
    ground.AddComponent<ContactLog>();
    Ref<Entity> groundRef(ground);
    Entity& first = Ball("First", {0.0f, 0.55f, 0.0f});
    // The order of these two components matters: the saboteur is told first and deactivates the
    // entity, so the log added after it must stay empty.
    first.AddComponent<Saboteur>();
    ContactLog& firstLog = first.AddComponent<ContactLog>();
    Entity& second = Ball("Second", {3.0f, 0.5f, 0.0f});
    Seconds(0.1f);
    EXPECT_FALSE(groundRef.IsAlive());
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(firstLog.entries.empty()) << "its entity went inactive before its log was called";
    Seconds(0.5f);
    EXPECT_LT(PositionOf(second).y, 0.0f) << "the ground's collider went with its entity";
}

// Unloads its whole scene from inside a report.
class SceneUnloader : public Component {
public:
    // The scene being unloaded owns this very component, so nothing of it is used after the call.
    void OnContactBegin(const Contact&) override { GetWorld().UnloadScene(GetScene()); }
};

TEST_F(CollisionTest, AReportMayUnloadTheSceneOfBothSides) {
    // A scene of its own, so that unloading it leaves the fixture's scene alone. Both sides carry
    // an unloader, and so the test does not depend on which of them is told first.
    Scene& level = world.CreateScene("Level");
    Entity& ground = level.CreateEntity("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>(glm::vec3(10.0f, 1.0f, 10.0f));
    ground.AddComponent<SceneUnloader>();
    ground.AddComponent<ContactLog>();
    Entity& ball = level.CreateEntity("Ball");
    ball.GetTransform().SetPosition({0.0f, 0.55f, 0.0f});
    ball.AddComponent<RigidBody>();
    ball.AddComponent<SphereCollider>(0.5f);
    ball.AddComponent<SceneUnloader>();
    ball.AddComponent<ContactLog>();
    Seconds(0.3f);
    EXPECT_EQ(world.Scenes().size(), 2u) << "the level is gone, the test scene and the persistent one remain";
    EXPECT_EQ(physics.BodyCount(), 0u);
    EXPECT_EQ(physics.ColliderCount(), 0u);
}

TEST_F(CollisionTest, OverlapSphereFindsCollidersByDistanceLayerAndKind) {
    Entity& inside = Ball("Inside", {1.0f, 0.0f, 0.0f}, 0.5f);
    Entity& touching = scene.CreateEntity("Touching");
    touching.GetTransform().SetPosition({0.0f, 0.0f, 2.9f});
    touching.AddComponent<BoxCollider>(glm::vec3(1.0f));  // its near face is 2.4 away
    Entity& outside = Ball("Outside", {4.0f, 0.0f, 0.0f}, 0.5f);
    Entity& trigger = scene.CreateEntity("Trigger");
    trigger.AddComponent<SphereCollider>(0.5f).SetTrigger(true);
    Entity& otherLayer = Ball("OtherLayer", {-1.0f, 0.0f, 0.0f}, 0.5f);
    otherLayer.SetLayer(5);
    // The bodies must still be where they were placed when the queries run after the step.
    for (Entity* entity : {&inside, &outside, &otherLayer}) BodyOf(*entity).SetUseGravity(false);
    Steps(1);

    // Sorts the names, so the checks do not depend on the order in which the query returns
    // colliders.
    auto names = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> found;
        for (Collider* collider : colliders) found.push_back(collider->GetEntity().Name());
        std::sort(found.begin(), found.end());
        return found;
    };
    // Distance counts to the collider's surface: the box centred at 2.9 is found at 2.4, while
    // Outside begins at 3.5. Triggers and all layers are included unless the arguments say
    // otherwise.
    EXPECT_EQ(names(physics.OverlapSphere(glm::vec3(0.0f), 2.5f)),
              (std::vector<std::string>{"Inside", "OtherLayer", "Touching", "Trigger"}));
    EXPECT_EQ(names(physics.OverlapSphere(glm::vec3(0.0f), 2.5f, ~LayerBit(5), false)),
              (std::vector<std::string>{"Inside", "Touching"}));
    // The radius of 2.3 now falls short of the box's face at 2.4, and the mask lets only layer 0
    // through.
    EXPECT_EQ(names(physics.OverlapSphere(glm::vec3(0.0f), 2.3f, LayerBit(0), false)), (std::vector<std::string>{"Inside"}));
}

TEST_F(CollisionTest, RaycastHitsTheNearestColliderOnTheMask) {
    Entity& near = Box("Near", {3.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    near.SetLayer(2);
    Entity& far = Box("Far", {6.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    // Kinematic bodies stay on the ray's line instead of falling during the step.
    for (Entity* entity : {&near, &far}) BodyOf(*entity).SetKinematic(true);
    Steps(1);
    auto hit = physics.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GetEntity(), &near);
    // The box is centred at 3 with a half width of 0.5, so its face is at 2.5. The normal points
    // back along the ray.
    EXPECT_NEAR(hit->Distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit->Normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit->Body, &BodyOf(near));
    hit = physics.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, ~LayerBit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GetEntity(), &far);
    // The range of 2.0 ends before the face at 2.5; the ray below it points up, where nothing
    // stands.
    EXPECT_FALSE(physics.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 2.0f));
    EXPECT_FALSE(physics.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 100.0f));
}

}  // namespace
}  // namespace engine::testing
