/*
 * Simulates particles on the CPU. Each frame OnFrame calls Simulate, which ages and moves the
 * living particles and then lets Emission add new ones through Emit and SpawnOne. _playing and
 * _emitting are separate, so a finished cycle can stop emitting while its last particles live on.
 * All random values come from _random, so the seed and the sequence of calls decide the result.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.01f;  // seconds; keeps a looping system with no duration finite

float Draw(Random& random, const FloatRange& range) { return random.Range(range.Min, range.Max); }

}  // namespace

ParticleSystem::~ParticleSystem() {
    if (_renderSystem) _renderSystem->Unregister(*this);
}

void ParticleSystem::SetSeed(uint64_t seed) {
    _random.Seed(seed);
    _seeded = true;
}

void ParticleSystem::Play() {
    if (!_seeded) SeedFromIdentity();
    _playing = true;
    _emitting = true;
    // Restarts the cycle even if one is running; particles already in flight stay.
    _cycleTime = 0.0f;
    _rateCarry = 0.0f;
    Emit(Settings.BurstCount);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    const glm::vec3 gravity(0.0f, -kGravity * Settings.GravityModifier, 0.0f);
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity. The clamp stops a long step from turning
    // the velocity round.
    const float keep = std::clamp(1.0f - Settings.Drag * seconds, 0.0f, 1.0f);
    for (size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so the moved particle is also updated in this step.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        particle.Velocity = (particle.Velocity + gravity * seconds) * keep;
        particle.Position += particle.Velocity * seconds;
        const float t = particle.Age / particle.Lifetime;
        particle.Size = particle.StartSize * (1.0f + (Settings.EndSizeFactor - 1.0f) * t);
        particle.Colour = particle.StartColour;
        if (Settings.FadeOut) particle.Colour.a *= 1.0f - t;
        ++i;
    }
    // Runs after the loop, so new particles are first shown at age 0 and their spawn position.
    Emission(seconds);
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Emission(float seconds) {
    if (!_emitting) return;
    _cycleTime += seconds;
    _rateCarry += std::max(Settings.RateOverTime, 0.0f) * seconds;
    // The fraction is carried over so low rates still emit: 25 per second at 0.1 second steps
    // gives 2.5, so 2 now and 3 next time.
    const int fromRate = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(fromRate);
    Emit(fromRate);
    const float cycle = std::max(Settings.Duration, kShortestCycle);
    // A long step may span several cycles: with a 1 second looping cycle, 2.5 seconds fire two
    // bursts and leave 0.5.
    while (_emitting && _cycleTime >= cycle) {
        if (Settings.Looping) {
            _cycleTime -= cycle;
            Emit(Settings.BurstCount);
        } else {
            _emitting = false;
        }
    }
}

void ParticleSystem::SpawnOne() {
    // At the limit the spawn is dropped, not postponed, and draws no random values.
    if (static_cast<int>(_particles.size()) >= Settings.MaxParticles) return;
    const Transform& transform = GetTransform();
    // The tiny upward nudge gives a zero Direction a valid axis, pointing up, where normalising
    // zero would give NaN.
    const glm::vec3 axis = transform.Rotation() * glm::normalize(Settings.Direction + glm::vec3(0.0f, 1e-6f, 0.0f));
    Particle particle;
    // The cube root spreads spawns evenly through the ball's volume instead of crowding its
    // centre: a draw of 0.125 lands at half the radius.
    particle.Position = transform.Position() + RandomUnitVector() * Settings.ShapeRadius * std::cbrt(_random.Value());
    particle.Velocity = RandomDirection(axis) * Draw(_random, Settings.StartSpeed);
    // The floor keeps the division by Lifetime in Simulate valid.
    particle.Lifetime = std::max(Draw(_random, Settings.StartLifetime), 0.01f);
    particle.StartSize = particle.Size = std::max(Draw(_random, Settings.StartSize), 0.0f);
    const auto& choices = Settings.ColourChoices;
    particle.StartColour = choices.empty() ? Settings.StartColour
                                           : choices[static_cast<size_t>(_random.Range(0, static_cast<int>(choices.size())))];
    particle.Colour = particle.StartColour;
    _particles.push_back(particle);
}

glm::vec3 ParticleSystem::RandomUnitVector() {
    // An even draw of z with an even angle covers the sphere evenly, without bunching at the
    // poles.
    const float z = _random.Range(-1.0f, 1.0f);
    const float angle = _random.Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 ParticleSystem::RandomDirection(const glm::vec3& axis) {
    switch (Settings.Shape) {
        case EmitterShape::Sphere: return RandomUnitVector();
        case EmitterShape::Hemisphere: {
            const glm::vec3 direction = RandomUnitVector();
            // Flipping the wrong half keeps the spread even and needs no second draw.
            return glm::dot(direction, axis) < 0.0f ? -direction : direction;
        }
        case EmitterShape::Cone: break;
    }
    const float maxAngle = glm::radians(std::clamp(Settings.ConeAngleDegrees, 0.0f, 180.0f));
    // Drawing the cosine rather than the angle spreads directions evenly over the cone's cap; an
    // angle of 0 leaves just the axis.
    const float cosTheta = _random.Range(std::cos(maxAngle), 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float angle = _random.Range(0.0f, glm::two_pi<float>());
    // The helper must not be parallel to the axis, or the cross product vanishes and cannot be
    // normalised; a near-vertical axis therefore uses X.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(angle) + v * std::sin(angle)) * sinTheta;
}

void ParticleSystem::OnCreated() {
    // A seed set before creation is kept.
    if (!_seeded) SeedFromIdentity();
}

void ParticleSystem::SeedFromIdentity() {
    const ObjectId id = Id();
    SetSeed((static_cast<uint64_t>(id.index) << 32 | id.generation) ^ 0x9E3779B97F4A7C15ull);
}

void ParticleSystem::OnEnabled() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Register(*this);
    if (Settings.PlayOnEnable) Play();
}

void ParticleSystem::OnFrame() { Simulate(GetTime().DeltaTime()); }

void ParticleSystem::OnDisabled() {
    // Clearing here means the system starts empty when enabled again.
    Stop(true);
    if (_renderSystem) _renderSystem->Unregister(*this);
}

}  // namespace engine
