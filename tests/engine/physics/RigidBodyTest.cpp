/*
 * Checks how a RigidBody answers to gravity, forces, drag, constraints, teleports and changes of
 * its entity, by stepping a small world and comparing positions and velocities with values worked
 * out by hand. Most expected numbers rest on the default step of 0.02 s and on velocity being
 * updated before position within a step. Tests that need one effect alone turn gravity off first.
 * The last tests cover lifetimes: bodies that leave and rejoin the simulation, bodies in a world
 * without physics, and a physics world destroyed before its components.
 */
#include "PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace engine::testing {
namespace {

class RigidBodyTest : public PhysicsFixture {};

TEST_F(RigidBodyTest, FallsUnderGravityAtTheAnalyticRate) {
    Entity& ball = Ball("Ball", {0.0f, 100.0f, 0.0f});
    BodyOf(ball).SetAngularDrag(0.0f);
    const int steps = 50;
    Steps(steps);
    const float h = Step();
    const float t = steps * h;
    EXPECT_NEAR(BodyOf(ball).Velocity().y, -9.81f * t, 1e-3f);
    // Semi-implicit Euler: the velocity is updated first, so each step falls g h^2 (n + 1) further.
    const float discrete = 9.81f * h * h * steps * (steps + 1) / 2.0f;
    // With 50 steps of 0.02 s this is 9.81 * 0.0004 * 1275 = 5.0031, a little more than the 4.905
    // of the continuous formula.
    EXPECT_NEAR(100.0f - PositionOf(ball).y, discrete, 1e-3f);
    EXPECT_NEAR(100.0f - PositionOf(ball).y, 0.5f * 9.81f * t * t, 0.02f * 0.5f * 9.81f * t * t);
}

TEST_F(RigidBodyTest, WithoutGravityABodyFloatsUntilGravityReturns) {
    Entity& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    BodyOf(ball).SetUseGravity(false);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(PositionOf(ball).y, 10.0f);
    BodyOf(ball).SetUseGravity(true);
    Seconds(0.5f);
    // 25 steps fall 9.81 * 0.0004 * 325 = 1.28, so the ball should be near 8.72, well under the
    // limit.
    EXPECT_LT(PositionOf(ball).y, 9.0f);
}

TEST_F(RigidBodyTest, GravityOfTheWorldCanChange) {
    Entity& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    // Set after the ball was made, so the test also shows that an existing body takes up the new
    // gravity. One second at 2 m/s² along X gives the 2 m/s below.
    physics.SetGravity({2.0f, 0.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_NEAR(BodyOf(ball).Velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(BodyOf(ball).Velocity().y, 0.0f, 1e-5f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float applied;
    float expectedChange;  // in velocity after one step of 0.02 s
};

// Joins the fixture with a parameter, so the test body runs once per ForceCase, each time in a new
// world.
class ForceModeTest : public RigidBodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    const ForceCase& c = GetParam();
    Entity& ball = Ball("Ball", {0.0f, 5.0f, 0.0f}, 0.5f, c.mass);
    BodyOf(ball).SetUseGravity(false);
    Steps(1);
    BodyOf(ball).AddForce({c.applied, 0.0f, 0.0f}, c.mode);
    Steps(1);
    EXPECT_NEAR(BodyOf(ball).Velocity().x, c.expectedChange, 1e-4f);
    // Forces last one step; impulses and velocity changes happen once.
    Steps(1);
    // A force that was not cleared after its step would show here as a doubled change, 1.0 instead
    // of 0.5 in the first case.
    EXPECT_NEAR(BodyOf(ball).Velocity().x, c.expectedChange, 1e-4f);
}

// Mass 4 separates the modes: Force gives 100 * 0.02 / 4 = 0.5, Acceleration skips the mass and
// gives 2, Impulse skips the step and gives 10 / 4 = 2.5, and VelocityChange skips both and gives
// 3.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 4.0f, 100.0f, 100.0f * 0.02f / 4.0f},
                                           ForceCase{ForceMode::Acceleration, 4.0f, 100.0f, 100.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 4.0f, 10.0f, 10.0f / 4.0f},
                                           ForceCase{ForceMode::VelocityChange, 4.0f, 3.0f, 3.0f}));

TEST_F(RigidBodyTest, TorqueAndOffCentreForcesTurnTheBodyByItsInertia) {
    const float mass = 2.0f;
    const float radius = 0.5f;
    Entity& ball = Ball("Ball", {0.0f, 5.0f, 0.0f}, radius, mass);
    RigidBody& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    Steps(1);
    // A solid sphere has an inertia of 2/5 m r², here 0.4 * 2 * 0.25 = 0.2, so an angular impulse
    // of 1 turns it at 5 rad/s.
    const float inertia = 0.4f * mass * radius * radius;
    body.AddTorque({0.0f, 0.0f, 1.0f}, ForceMode::Impulse);
    // Read without a step in between: an impulse must change the velocity at once, not at the next
    // step.
    EXPECT_NEAR(body.AngularVelocity().z, 1.0f / inertia, 1e-3f);

    // Clears the spin of the first impulse so that the next one is measured alone.
    body.SetAngularVelocity(glm::vec3(0.0f));
    // A push on the top towards +X spins it about -Z and moves it along +X.
    body.AddForceAtPosition({1.0f, 0.0f, 0.0f}, PositionOf(ball) + glm::vec3(0.0f, radius, 0.0f), ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, 1.0f / mass, 1e-4f);
    // The lever arm (0, 0.5, 0) crossed with the push (1, 0, 0) is (0, 0, -0.5); divided by 0.2
    // that is -2.5 rad/s.
    EXPECT_NEAR(body.AngularVelocity().z, -radius / inertia, 1e-3f);
}

TEST_F(RigidBodyTest, DragDividesVelocityEachStep) {
    Entity& ball = Ball("Ball", {0.0f, 5.0f, 0.0f});
    RigidBody& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetDrag(2.0f);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    Steps(1);
    // Drag divides by 1 + h * drag rather than subtracting, so 10 becomes 10 / 1.04 = 9.615, and
    // even a large drag could not reverse the motion.
    EXPECT_NEAR(body.Velocity().x, 10.0f / (1.0f + 0.02f * 2.0f), 1e-3f);
    // The same law at another step length.
    world.GetTime().SetFixedDeltaTime(0.01f);
    const float before = body.Velocity().x;
    // The frame must match the new step of 0.01 s so that exactly one step runs; the divisor is
    // then 1.02.
    world.Tick(0.01f);
    EXPECT_NEAR(body.Velocity().x, before / (1.0f + 0.01f * 2.0f), 1e-3f);
}

// The surfaces of the three balls lie 1.5, 3.0 and 7.5 from the centre of a blast with radius 5,
// so two are inside it and one is outside.
TEST_F(RigidBodyTest, ExplosionPushesBodiesInsideItsRadiusOnly) {
    Entity& near = Ball("Near", {2.0f, 0.0f, 0.0f});
    Entity& middle = Ball("Middle", {0.0f, 0.0f, 3.5f});
    Entity& far = Ball("Far", {-8.0f, 0.0f, 0.0f});
    for (Entity* entity : {&near, &middle, &far}) BodyOf(*entity).SetUseGravity(false);
    Steps(1);
    for (Entity* entity : {&near, &middle, &far}) BodyOf(*entity).AddExplosionForce(500.0f, glm::vec3(0.0f), 5.0f, 1.0f);
    Steps(1);
    const glm::vec3 nearVelocity = BodyOf(near).Velocity();
    EXPECT_GT(nearVelocity.x, 0.0f) << "pushed away from the centre";
    EXPECT_GT(nearVelocity.y, 0.0f) << "the upward modifier lifts it";
    // Falloff by the distance to the ball's surface: 1.5 of 5 units gives 0.7 of the force.
    EXPECT_NEAR(glm::length(nearVelocity), 500.0f * 0.7f * 0.02f, 1e-2f);
    EXPECT_GT(BodyOf(middle).Velocity().z, 0.0f);
    EXPECT_LT(glm::length(BodyOf(middle).Velocity()), glm::length(nearVelocity));
    EXPECT_EQ(BodyOf(far).Velocity(), glm::vec3(0.0f));
}

TEST_F(RigidBodyTest, KinematicMovesPushDynamicBodies) {
    Entity& pusher = Box("Pusher", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
    RigidBody& kinematic = BodyOf(pusher);
    kinematic.SetKinematic(true);
    // The ball's near side is at 1.1 and the pusher's face at 0.5, so the pusher crosses a gap of
    // 0.6 before it touches.
    Entity& ball = Ball("Ball", {1.6f, 0.5f, 0.0f});
    BodyOf(ball).SetUseGravity(false);
    glm::vec3 target = PositionOf(pusher);
    for (int i = 0; i < 25; ++i) {
        // Kept apart from the pusher's own position, so rounding in the simulation cannot feed
        // back into the path: 25 moves of 0.04 end at x = 1.0.
        target.x += 0.04f;  // 2 m/s
        kinematic.MovePosition(target);
        Steps(1);
    }
    EXPECT_NEAR(PositionOf(pusher).x, 1.0f, 1e-4f) << "a kinematic body goes exactly where it is moved";
    EXPECT_NEAR(PositionOf(pusher).y, 0.5f, 1e-5f);
    // The pusher's face ends at 1.5, so a ball of radius 0.5 that merely touches it has its centre
    // at 2.0.
    EXPECT_GT(PositionOf(ball).x, 2.0f);
    EXPECT_GT(BodyOf(ball).Velocity().x, 1.0f);
    // Touching centres are 0.5 + 0.5 = 1.0 apart; the limit leaves 0.05 for overlap in the solver.
    EXPECT_GT(PositionOf(ball).x - PositionOf(pusher).x, 0.95f) << "pushed, not passed through";
}

TEST_F(RigidBodyTest, CodeThatMovesAnEntityTeleportsItsBodyAndKeepsItsVelocity) {
    Entity& ball = Ball("Ball", {0.0f, 5.0f, 0.0f});
    RigidBody& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(5);
    ball.GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    Steps(1);
    // The step starts from the new place and then adds one step of the old velocity: 10 + 1 *
    // 0.02.
    EXPECT_NEAR(PositionOf(ball).x, 10.02f, 1e-4f);
    // On a dynamic body MovePosition acts as a teleport too. The jump of 13 units must not turn
    // into velocity, which the check after the step confirms.
    body.MovePosition({-3.0f, 5.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(PositionOf(ball).x, -3.0f + 0.02f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidBodyTest, ShorterStepsOfSlowMotionSlowPhysicsDown) {
    Entity& drifting = Ball("Drifting", {0.0f, 50.0f, 0.0f});
    BodyOf(drifting).SetUseGravity(false);
    BodyOf(drifting).SetVelocity({3.0f, 0.0f, 0.0f});
    Entity& falling = Ball("Falling", {10.0f, 50.0f, 0.0f});
    Steps(10);
    // Runs one frame of 0.02 s of real time and returns how far the drifting ball went along X and
    // how much vertical velocity the falling one gained.
    auto frame = [&] {
        const glm::vec3 driftBefore = PositionOf(drifting);
        const float fallBefore = BodyOf(falling).Velocity().y;
        world.Tick(0.02f);
        return std::pair(PositionOf(drifting).x - driftBefore.x, BodyOf(falling).Velocity().y - fallBefore);
    };
    const auto [normalDistance, normalGain] = frame();
    // Slow motion: half the time scale, and a step half as long so a frame still has a step.
    world.GetTime().SetTimeScale(0.5f);
    world.GetTime().SetFixedDeltaTime(0.01f);
    const auto [slowDistance, slowGain] = frame();
    EXPECT_NEAR(normalDistance, 0.06f, 1e-5f);
    // Half the time scale turns the 0.02 s frame into 0.01 s of game time, one step of the new
    // length: 3 * 0.01 = 0.03 against 0.06.
    EXPECT_NEAR(slowDistance, normalDistance / 2.0f, 1e-5f);
    EXPECT_NEAR(slowGain, normalGain / 2.0f, 1e-5f);
}

TEST_F(RigidBodyTest, FrozenAxesNeitherMoveNorTurn) {
    Entity& ball = Ball("Ball", {0.0f, 5.0f, 0.0f});
    RigidBody& body = BodyOf(ball);
    body.SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotation);
    // One push along both X and Y, so the test can tell a frozen axis from a body that ignores the
    // push altogether.
    body.AddForce({1.0f, 1.0f, 0.0f}, ForceMode::VelocityChange);
    body.AddTorque({0.0f, 0.0f, 5.0f}, ForceMode::VelocityChange);
    Seconds(0.5f);
    EXPECT_NEAR(PositionOf(ball).y, 5.0f, 1e-5f) << "neither gravity nor the push moves it along Y";
    EXPECT_GT(PositionOf(ball).x, 0.4f);
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
}

TEST_F(RigidBodyTest, MassChangesAtRunTimeChangeTheResponseToImpulses) {
    Entity& ball = Ball("Ball", {0.0f, 5.0f, 0.0f}, 0.5f, 1.0f);
    RigidBody& body = BodyOf(ball);
    body.SetUseGravity(false);
    Steps(1);
    body.SetMass(5.0f);
    body.AddForce({10.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    // 10 / 5 = 2; the old mass of 1 would give 10.
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
    body.SetMass(0.0f);  // refused: the smallest mass is kept instead
    EXPECT_GT(body.Mass(), 0.0f);
}

// One count serves the whole world: the largest among the active bodies, whether asked for as
// solver or as velocity iterations, with the default left when none asks for more. Each
// deactivation must lower it again, 14 to 10 to 6.
TEST_F(RigidBodyTest, TheWorldRunsTheLargestSolverIterationsAskedFor) {
    physics.SetDefaultSolverIterations(6);
    Entity& a = Ball("A", {0.0f, 5.0f, 0.0f});
    Entity& b = Ball("B", {3.0f, 5.0f, 0.0f});
    BodyOf(a).SetSolverIterations(10);
    BodyOf(b).SetSolverVelocityIterations(14);
    EXPECT_EQ(physics.SolverIterations(), 14);
    b.SetActive(false);
    EXPECT_EQ(physics.SolverIterations(), 10);
    a.SetActive(false);
    EXPECT_EQ(physics.SolverIterations(), 6);
}

TEST_F(RigidBodyTest, DeactivatingAnEntityTakesItsBodyOutAndBackIn) {
    Ground(0.0f);
    Entity& shelf = Box("Shelf", {0.0f, 2.0f, 0.0f}, {4.0f, 0.2f, 4.0f});
    BodyOf(shelf).SetKinematic(true);
    Entity& ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    Seconds(1.0f);
    // The shelf's top is at 2.0 + 0.1 = 2.1, and the ball's radius adds 0.5.
    EXPECT_NEAR(PositionOf(ball).y, 2.6f, 0.02f) << "resting on the shelf";
    const int objects = physics.BackendObjectCount();

    shelf.SetActive(false);
    EXPECT_FALSE(BodyOf(shelf).IsInWorld());
    EXPECT_EQ(physics.BackendObjectCount(), objects - 1);
    // The ball had come to rest, so this also needs the shelf's removal to set it moving again.
    // The fall of 2.1 takes about 0.65 s.
    Seconds(1.0f);
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.02f) << "fell through where the shelf was, onto the ground";

    // Lifts the ball above the shelf's place before the shelf returns; from below it could not
    // land on it.
    ball.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    shelf.SetActive(true);
    EXPECT_TRUE(BodyOf(shelf).IsInWorld());
    EXPECT_EQ(physics.BackendObjectCount(), objects);
    Seconds(1.0f);
    EXPECT_NEAR(PositionOf(ball).y, 2.6f, 0.02f);
}

class NestedBodyTest : public RigidBodyTest, public ::testing::WithParamInterface<glm::vec3> {};

TEST_P(NestedBodyTest, BodiesUnderBodiesKeepTheirEntitiesOnTheirBodies) {
    // A rig under a scaled root: a body, and a second body on a child entity of the first.
    Entity& root = scene.CreateEntity("Root");
    root.GetTransform().SetLocalScale(GetParam());
    Entity& upper = scene.CreateEntity("Upper", &root.GetTransform());
    upper.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
    upper.AddComponent<RigidBody>();
    upper.AddComponent<SphereCollider>(0.2f);
    Entity& lower = scene.CreateEntity("Lower", &upper.GetTransform());
    // SetPosition takes world coordinates, so the scaled root and the parent body do not shift the
    // start. The spheres are 3 apart and never touch.
    lower.GetTransform().SetPosition({3.0f, 20.0f, 0.0f});
    lower.AddComponent<RigidBody>().SetVelocity({2.0f, 0.0f, 0.0f});
    lower.AddComponent<SphereCollider>(0.2f);
    BodyOf(upper).SetAngularVelocity({0.0f, 0.0f, 1.0f});
    const int steps = 25;
    // In 0.5 s the upper body turns by up to 0.5 rad. If that carried the lower entity along, it
    // would rise by about 3 * sin(0.5) = 1.4, far beyond the tolerances.
    Steps(steps);
    const float h = Step();
    const float fall = 9.81f * h * h * steps * (steps + 1) / 2.0f;
    EXPECT_NEAR(PositionOf(upper).y, 20.0f - fall, 1e-3f);
    EXPECT_NEAR(PositionOf(lower).x, 3.0f + 2.0f * steps * h, 1e-3f) << "a parent's turn does not carry its child body";
    EXPECT_NEAR(PositionOf(lower).y, 20.0f - fall, 1e-3f);
    // The transform must agree with the body's own pose even though the parent's transform changes
    // in the same steps.
    EXPECT_LT(glm::distance(PositionOf(lower), BodyOf(lower).Position()), 1e-4f);
    EXPECT_NEAR(BodyOf(lower).Velocity().x, 2.0f, 1e-4f) << "no false teleports reset it";
}

// The last scale differs per axis, so a world position needs a different conversion to local on
// each of them.
INSTANTIATE_TEST_SUITE_P(Scales, NestedBodyTest,
                         ::testing::Values(glm::vec3(1.0f), glm::vec3(2.0f), glm::vec3(1.0f, 2.0f, 0.5f)));

TEST_F(RigidBodyTest, ACollidersEntityGainingABodyStartsToMove) {
    Entity& crate = scene.CreateEntity("Crate");
    crate.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    crate.AddComponent<BoxCollider>(glm::vec3(1.0f));
    // Includes the crate's static object, the one that the body has to replace rather than add to.
    const int objects = physics.BackendObjectCount();
    Seconds(0.2f);
    EXPECT_EQ(PositionOf(crate).y, 5.0f) << "static without a body";
    RigidBody& body = crate.AddComponent<RigidBody>();
    EXPECT_EQ(body.Colliders().size(), 1u);
    EXPECT_EQ(physics.BackendObjectCount(), objects) << "its collider's static object gave way to the body";
    Seconds(0.5f);
    EXPECT_LT(PositionOf(crate).y, 4.0f);
}

TEST_F(RigidBodyTest, ABodyMadeBeforeThePhysicsWorldStaysInertAndSafe) {
    // This world gets no PhysicsWorld; the fixture's own belongs to another world and plays no
    // part here.
    World bare;
    Entity& entity = bare.CreateScene("Bare").CreateEntity("Loose");
    RigidBody& body = entity.AddComponent<RigidBody>();
    entity.AddComponent<SphereCollider>();
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    body.AddForce({5.0f, 0.0f, 0.0f});
    bare.Advance(0.5);
    EXPECT_FALSE(body.IsInWorld());
    EXPECT_EQ(entity.GetTransform().Position(), glm::vec3(0.0f));
    // The velocity that was set is remembered, while the force adds nothing because no step ever
    // applies it.
    EXPECT_EQ(body.Velocity().x, 1.0f);
}

TEST_F(RigidBodyTest, ThePhysicsWorldMayGoBeforeItsComponents) {
    // Held by a pointer so that the test can end its life while the world and the components live
    // on.
    auto early = std::make_unique<PhysicsWorld>();
    World other;
    other.AddSystem(*early);
    Entity& entity = other.CreateScene("Other").CreateEntity("Ball");
    RigidBody& body = entity.AddComponent<RigidBody>();
    entity.AddComponent<SphereCollider>();
    other.Advance(0.1);
    // Must come before the reset, or the world would still refer to a destroyed system.
    other.RemoveSystem(*early);
    early.reset();
    EXPECT_FALSE(body.IsInWorld());
    entity.Destroy();
    // The components are torn down with no physics world left to leave; the frame lets the
    // destruction finish and shows that the world still runs.
    other.Tick(0.02f);
}

}  // namespace
}  // namespace engine::testing
