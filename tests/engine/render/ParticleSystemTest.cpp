/*
 * Runs particle systems inside a real world and checks emission, motion, randomness and their
 * reaction to being enabled or disabled. Each test fills in settings, makes a system from them,
 * starts it and lets time pass before reading the particles back. Time mostly passes through the
 * world in fixed frames, which also applies the time scale; the motion test steps its system
 * directly to control the exact step.
 */
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // The entity owns the component, so the returned reference is good only while that entity
    // lives.
    ParticleSystem& Make(const ParticleSettings& settings, glm::vec3 position = glm::vec3(0)) {
        Entity& entity = scene.CreateEntity("Fx");
        entity.GetTransform().SetPosition(position);
        return entity.AddComponent<ParticleSystem>(settings);
    }
    void Run(float seconds) { world.Advance(seconds, kFrame); }

    World world;
    // Initialised from world, so it has to be declared after it.
    Scene& scene = world.CreateScene("Test");
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndThenTheSystemStops) {
    ParticleSettings settings;
    settings.BurstCount = 12;
    settings.StartLifetime = {0.5f, 0.5f};
    settings.Duration = 0.2f;
    ParticleSystem& burst = Make(settings);
    EXPECT_FALSE(burst.IsPlaying());
    burst.Play();
    EXPECT_TRUE(burst.IsPlaying());
    // The burst comes out within Play itself, before any time has passed.
    EXPECT_EQ(burst.ParticleCount(), 12u);
    // 0.3 s is past the 0.2 s cycle but short of the 0.5 s lifetime, so emission has ended while
    // all 12 particles live. The next 0.25 s brings the total to 0.55 s, past the lifetime.
    Run(0.3f);
    EXPECT_FALSE(burst.IsEmitting()) << "the cycle is over";
    EXPECT_TRUE(burst.IsPlaying()) << "its particles are still alive";
    EXPECT_EQ(burst.ParticleCount(), 12u);
    Run(0.25f);
    EXPECT_EQ(burst.ParticleCount(), 0u);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingRepeatsTheBurstAndRateFillsBetween) {
    ParticleSettings settings;
    settings.Looping = true;
    settings.Duration = 0.5f;
    settings.BurstCount = 3;
    settings.RateOverTime = 20.0f;
    // Lifetimes far beyond the 2.1 s run mean no particle dies, so the count equals everything
    // emitted.
    settings.StartLifetime = {10.0f, 10.0f};
    ParticleSystem& fire = Make(settings);
    fire.Play();
    // Stopping a little after 2.0 s keeps the fourth cycle's end clear of rounding in the summed
    // frame times.
    Run(2.1f);
    // One burst at the start and one per completed cycle (4), plus 20 per second for 2.1 seconds.
    EXPECT_NEAR(static_cast<double>(fire.ParticleCount()), 3.0 + 4 * 3 + 42, 1.0);
    EXPECT_TRUE(fire.IsEmitting());

    fire.Stop();
    const size_t afterStop = fire.ParticleCount();
    EXPECT_FALSE(fire.IsPlaying());
    Run(1.0f);
    EXPECT_EQ(fire.ParticleCount(), afterStop) << "stopping ends emission, not the particles";
    fire.Emit(5);
    EXPECT_EQ(fire.ParticleCount(), afterStop + 5) << "Emit works while stopped";
    fire.Stop(true);
    EXPECT_EQ(fire.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticlesFallFadeAndShrink) {
    ParticleSettings settings;
    settings.BurstCount = 1;
    settings.StartSpeed = {0, 0};
    settings.StartSize = {0.4f, 0.4f};
    settings.StartLifetime = {1.0f, 1.0f};
    settings.GravityModifier = 2.0f;
    settings.EndSizeFactor = 0.0f;
    settings.ShapeRadius = 0.0f;
    ParticleSystem& drop = Make(settings, {0, 10, 0});
    drop.Play();
    const float step = 0.01f;
    // Fifty steps of 0.01 s reach 0.5 s, half the lifetime, so alpha has fallen from 1 to 0.5 and
    // size from 0.4 to 0.2. Gravity is doubled to 19.62, giving a speed of 9.81 and a fall of 0.5
    // * 19.62 * 0.25 = 2.45. Stepwise integration misses the exact fall by a few hundredths, hence
    // the wider tolerance on position.
    for (int i = 0; i < 50; ++i) drop.Simulate(step);
    const Particle& particle = drop.Particles().at(0);
    EXPECT_NEAR(particle.Velocity.y, -2.0f * 9.81f * 0.5f, 1e-3f);
    EXPECT_NEAR(particle.Position.y, 10.0f - 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(particle.Colour.a, 0.5f, 1e-3f);
    EXPECT_NEAR(particle.Size, 0.2f, 1e-3f);
}

TEST_F(ParticleSystemTest, ConeKeepsItsAngleAndCapLimitsTheCount) {
    ParticleSettings settings;
    settings.Shape = EmitterShape::Cone;
    settings.ConeAngleDegrees = 20.0f;
    settings.Direction = {1, 0, 0};
    settings.BurstCount = 400;
    settings.MaxParticles = 250;
    ParticleSystem& jet = Make(settings);
    // Turned a quarter about Y: the local +X axis points along world -Z.
    jet.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    jet.Play();
    // The burst asks for 400, but MaxParticles stops it at 250.
    ASSERT_EQ(jet.ParticleCount(), 250u);
    float widest = 0.0f;
    for (const Particle& particle : jet.Particles()) {
        // Rounding can push the dot product of two unit vectors just past 1, where acos returns
        // NaN, so it is clamped first.
        const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(particle.Velocity), glm::vec3(0, 0, -1)), -1.0f, 1.0f)));
        widest = std::max(widest, angle);
    }
    EXPECT_LE(widest, 20.01f);
    EXPECT_GT(widest, 15.0f) << "the cone is filled, not a line";
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndTheGameRandomIsUntouched) {
    ParticleSettings settings;
    settings.BurstCount = 20;
    settings.StartSpeed = {1, 6};
    settings.ColourChoices = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    ParticleSystem& a = Make(settings);
    ParticleSystem& b = Make(settings);
    ParticleSystem& c = Make(settings);
    a.SetSeed(42);
    b.SetSeed(42);
    c.SetSeed(43);
    // A copy of the world's generator taken before playing. If the systems drew from the world's
    // own generator, its next number would no longer match the copy's at the end.
    Random reference(world.GetRandom());
    a.Play();
    b.Play();
    c.Play();
    Run(0.5f);
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    bool differs = false;
    for (size_t i = 0; i < a.ParticleCount(); ++i) {
        EXPECT_EQ(a.Particles()[i].Position, b.Particles()[i].Position);
        EXPECT_EQ(a.Particles()[i].StartColour, b.Particles()[i].StartColour);
        // One differing position is enough, since another seed may still give some equal values.
        differs = differs || a.Particles()[i].Position != c.Particles()[i].Position;
        const glm::vec4 colour = a.Particles()[i].StartColour;
        EXPECT_TRUE(colour == settings.ColourChoices[0] || colour == settings.ColourChoices[1] || colour == settings.ColourChoices[2]);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(world.GetRandom().NextU64(), reference.NextU64());
}

TEST_F(ParticleSystemTest, FrozenTimeHoldsParticlesAndDisablingClearsThem) {
    ParticleSettings settings;
    settings.PlayOnEnable = true;
    settings.StartLifetime = {0.1f, 0.1f};
    ParticleSystem& fx = Make(settings);
    EXPECT_TRUE(fx.IsPlaying()) << "played when enabled";
    world.GetTime().SetTimeScale(0.0f);
    // A full second would outlast the 0.1 s lifetimes ten times over if the time scale of zero did
    // not hold the particles.
    Run(1.0f);
    // The 10 comes from the default settings, as this test sets no count.
    EXPECT_EQ(fx.ParticleCount(), 10u);
    world.GetTime().SetTimeScale(1.0f);
    fx.GetEntity().SetActive(false);
    EXPECT_EQ(fx.ParticleCount(), 0u);
    EXPECT_FALSE(fx.IsPlaying());
    fx.GetEntity().SetActive(true);
    // PlayOnEnable applies at every enabling, so the cleared system starts afresh with a new
    // burst.
    EXPECT_EQ(fx.ParticleCount(), 10u);
}

}  // namespace
}  // namespace engine
