#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

enum class EmitterShape { Sphere, Hemisphere, Cone };
enum class ParticleRenderMode { Billboard, Cube };

// How a particle system emits and how its particles move and look. Values in seconds, world units
// and world units per second; each particle draws its start values from the ranges.
struct ParticleSettings {
    float Duration = 1.0f;  // length of one emission cycle
    bool Looping = false;
    bool PlayOnEnable = false;

    FloatRange StartLifetime{1.0f, 1.0f};
    FloatRange StartSpeed{5.0f, 5.0f};
    FloatRange StartSize{0.1f, 0.1f};
    glm::vec4 StartColour{1.0f};
    std::vector<glm::vec4> ColourChoices;  // when not empty, each particle takes one of these instead

    float GravityModifier = 0.0f;  // multiples of 9.81 downwards
    float Drag = 0.0f;  // share of the speed lost per second
    float EndSizeFactor = 1.0f;  // size at the end of life, relative to the start size
    bool FadeOut = true;  // alpha falls to 0 over the lifetime

    int BurstCount = 10;  // emitted when a cycle starts
    float RateOverTime = 0.0f;  // particles per second while emitting
    int MaxParticles = 500;

    EmitterShape Shape = EmitterShape::Sphere;
    float ShapeRadius = 0.1f;
    float ConeAngleDegrees = 25.0f;
    glm::vec3 Direction{0.0f, 1.0f, 0.0f};  // local axis of hemisphere and cone

    ParticleRenderMode RenderMode = ParticleRenderMode::Billboard;
};

struct Particle {
    glm::vec3 Position{0.0f};
    glm::vec3 Velocity{0.0f};
    glm::vec4 StartColour{1.0f};
    glm::vec4 Colour{1.0f};
    float StartSize = 0.1f;
    float Size = 0.1f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

}  // namespace engine
