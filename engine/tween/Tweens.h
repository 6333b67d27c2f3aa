#pragma once

#include "engine/tween/TweenSystem.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;
class Transform;

// Short ways to start tweens. Tweens on a transform run on the tween system of the transform's world,
// target its entity (so they die with it and KillAll(entity) finds them) and start from where the
// transform is when they start. Tweens on plain values run on TweenSystem::Current(). With no tween
// system at all an error is logged and the handle returned is inert.
class Tweens {
public:
    template <typename T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float durationSeconds) {
        TweenSystem* system = Require(TweenSystem::Current());
        return system ? system->To<T>(std::move(getter), std::move(setter), end, durationSeconds) : Tween();
    }
    static TweenSequence NewSequence();

    // The world position.
    static Tween DoMove(Transform& transform, const glm::vec3& end, float durationSeconds);
    static Tween DoLocalMove(Transform& transform, const glm::vec3& end, float durationSeconds);
    // The local scale.
    static Tween DoScale(Transform& transform, const glm::vec3& end, float durationSeconds);
    static Tween DoScale(Transform& transform, float end, float durationSeconds);
    // The world rotation, the shortest way. Euler angles in degrees, applied about Z, then X, then Y.
    static Tween DoRotate(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds);
    static Tween DoRotate(Transform& transform, const glm::quat& end, float durationSeconds);
    static Tween DoLocalRotate(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds);
    static Tween DoLocalRotate(Transform& transform, const glm::quat& end, float durationSeconds);

    // Punches: swing out by punch and back, oscillating about the start vibrato times a second, and end
    // exactly at the start. elasticity 0 never swings past the start, 1 swings as far past it as out.
    static Tween DoPunchScale(Transform& transform, const glm::vec3& punch, float durationSeconds, int vibrato = 10,
                              float elasticity = 1.0f);
    static Tween DoPunchPosition(Transform& transform, const glm::vec3& punch, float durationSeconds, int vibrato = 10,
                                 float elasticity = 1.0f);
    // Shakes the local position by up to strength per axis, vibrato times a second, ending at the start.
    // The shake is drawn from the world's seeded random source when it is made. Linear unless eased.
    static Tween DoShakePosition(Transform& transform, float durationSeconds, const glm::vec3& strength,
                                 int vibrato = 10, bool fadeOut = true);
    // Moves the world position to end along jumps arcs of jumpPower height, ending exactly at end.
    static Tween DoJump(Transform& transform, const glm::vec3& end, float jumpPower, int jumps, float durationSeconds);

    // Kills the tweens on an object (an entity, a component); on a transform, use its entity.
    static int KillAll(const Object& target, bool complete = false);
    static int KillAll(const void* key, bool complete = false);

    // The tween system of the object's world, else the current one.
    static TweenSystem* SystemFor(const Object& object);

    // Euler angles in degrees, about Z, then X, then Y.
    static glm::quat FromEulerDegrees(const glm::vec3& degrees);

private:
    static TweenSystem* Require(TweenSystem* system);
};

}  // namespace engine
