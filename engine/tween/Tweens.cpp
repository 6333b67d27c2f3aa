/*
 * Starts ready-made tweens on transforms. Each starter looks up the tween system, hands it a
 * getter and a setter that hold the transform by raw pointer, and makes the transform's entity the
 * target. Punches, shakes and jumps add a shape function that works out the value from start, end
 * and eased progress; the others blend straight to the end value. When no system is found, the
 * handle returned is empty.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;

// The lambdas of these tweens do not own the transform they point to. Targeting the entity is what
// stops the tween when the entity is destroyed, so a starter that skips this would leave a
// dangling pointer in use.
Tween OnEntity(Transform& transform, Tween tween) { return tween.SetTarget(transform.GetEntity()); }

// Offset of a punch at eased progress t, in units of the punch: swings that die out linearly, so the
// value is back at the start exactly at t = 1.
float PunchSwing(float t, float cycles, float elasticity) {
    // With 2 cycles and elasticity 0.5, t = 0.125 is the top of the first swing and gives 1 *
    // 0.875 = 0.875. At t = 0.375 the sine is -1, elasticity halves it, and the result is -0.5 *
    // 0.625 = -0.3125.
    float swing = std::sin(t * cycles * 2.0f * kPi);
    if (swing < 0.0f) swing *= elasticity;
    return swing * (1.0f - t);
}

glm::vec3 RandomDirection(Random& random) {
    // Draws points in a cube and keeps those inside the unit ball, because normalizing every cube
    // point would favour the corners. The lower bound avoids dividing by a length near zero. The
    // ball fills about 52% of the cube, so the fixed direction below is reached only after sixteen
    // misses in a row.
    for (int attempt = 0; attempt < 16; ++attempt) {
        glm::vec3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        const float length = glm::length(point);
        if (length > 0.05f && length <= 1.0f) return point / length;
    }
    return glm::vec3(1.0f, 0.0f, 0.0f);
}

// Rounds down rather than towards zero, so a negative progress from an ease that undershoots still
// lands in range: -0.25 gives 0.75.
float Frac(float value) { return value - std::floor(value); }

}  // namespace

// Returns its argument unchanged, so a caller can look up, report and test the system in one go.
TweenSystem* Tweens::Require(TweenSystem* system) {
    if (!system) Log::Error("A tween was asked for with no tween system in the world; it does nothing");
    return system;
}

TweenSystem* Tweens::SystemFor(const Object& object) {
    World* world = nullptr;
    // An object that is neither an entity nor a component leaves world null and falls through to
    // the current system. Nothing is logged here; callers that start a tween wrap this in Require.
    if (const auto* entity = dynamic_cast<const Entity*>(&object)) world = &entity->GetWorld();
    if (const auto* component = dynamic_cast<const Component*>(&object)) world = &component->GetWorld();
    TweenSystem* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    return system ? system : TweenSystem::Current();
}

TweenSequence Tweens::NewSequence() {
    TweenSystem* system = Require(TweenSystem::Current());
    return system ? system->NewSequence() : TweenSequence();
}

glm::quat Tweens::FromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts on a vector first, so the order of this product is what gives Z,
    // then X, then Y. For example, (0, 90, 0) turns the +Z axis to +X.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

Tween Tweens::DoMove(Transform& transform, const glm::vec3& end, float durationSeconds) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    Transform* t = &transform;
    return OnEntity(transform, system->To<glm::vec3>([t] { return t->Position(); },
                                                     [t](const glm::vec3& v) { t->SetPosition(v); }, end,
                                                     durationSeconds));
}

// Reads and writes relative to the parent, so a parent that moves meanwhile carries the transform
// along, whereas DoMove writes a world position.
Tween Tweens::DoLocalMove(Transform& transform, const glm::vec3& end, float durationSeconds) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    Transform* t = &transform;
    return OnEntity(transform, system->To<glm::vec3>([t] { return t->LocalPosition(); },
                                                     [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end,
                                                     durationSeconds));
}

Tween Tweens::DoScale(Transform& transform, const glm::vec3& end, float durationSeconds) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    Transform* t = &transform;
    return OnEntity(transform, system->To<glm::vec3>([t] { return t->LocalScale(); },
                                                     [t](const glm::vec3& v) { t->SetLocalScale(v); }, end,
                                                     durationSeconds));
}

Tween Tweens::DoScale(Transform& transform, float end, float durationSeconds) {
    return DoScale(transform, glm::vec3(end), durationSeconds);
}

// The angles become one orientation before the tween is made, so whole turns are lost. From no
// rotation, 270 degrees about Y plays as 90 degrees the other way, and 360 degrees plays as no
// turn at all.
Tween Tweens::DoRotate(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds) {
    return DoRotate(transform, FromEulerDegrees(endEulerDegrees), durationSeconds);
}

Tween Tweens::DoRotate(Transform& transform, const glm::quat& end, float durationSeconds) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    Transform* t = &transform;
    // With glm::quat as the value type, the blend picks the slerp overload of Lerp, which turns at
    // an even rate along the shorter arc instead of mixing components.
    return OnEntity(transform, system->To<glm::quat>([t] { return t->Rotation(); },
                                                     [t](const glm::quat& q) { t->SetRotation(q); }, end,
                                                     durationSeconds));
}

Tween Tweens::DoLocalRotate(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds) {
    return DoLocalRotate(transform, FromEulerDegrees(endEulerDegrees), durationSeconds);
}

Tween Tweens::DoLocalRotate(Transform& transform, const glm::quat& end, float durationSeconds) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    Transform* t = &transform;
    return OnEntity(transform, system->To<glm::quat>([t] { return t->LocalRotation(); },
                                                     [t](const glm::quat& q) { t->SetLocalRotation(q); }, end,
                                                     durationSeconds));
}

namespace {

Tween Punch(TweenSystem& system, Transform& transform, Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch,
            float durationSeconds, int vibrato, float elasticity) {
    // vibrato counts swings per second, so 10 over 0.25 seconds gives 2.5 cycles. Very short
    // punches are raised to one full cycle: 10 over 0.05 seconds would be only half of one.
    const float cycles = std::max(1.0f, static_cast<float>(vibrato) * durationSeconds);
    const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    auto shape = [punch, cycles, bounce](const glm::vec3& start, const glm::vec3&, float t) {
        // An ease may overshoot past 1, where 1 - t turns negative and the swing would grow again;
        // holding the start value prevents that.
        return t >= 1.0f ? start : start + punch * PunchSwing(t, cycles, bounce);
    };
    // The zero end value is a filler, since the shape ignores its second argument.
    return OnEntity(transform, system.Shaped<glm::vec3>(std::move(getter), std::move(setter), glm::vec3(0.0f),
                                                        durationSeconds, shape));
}

}  // namespace

// The punch is added to the scale, not multiplied. With the defaults, a linear ease, a duration of
// 1 second and a punch of 0.2, a scale of 1 peaks at about 1.195, just under 1.2 because the fade
// has already begun.
Tween Tweens::DoPunchScale(Transform& transform, const glm::vec3& punch, float durationSeconds, int vibrato,
                           float elasticity) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    Transform* t = &transform;
    return Punch(*system, transform, [t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); },
                 punch, durationSeconds, vibrato, elasticity);
}

Tween Tweens::DoPunchPosition(Transform& transform, const glm::vec3& punch, float durationSeconds, int vibrato,
                              float elasticity) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    Transform* t = &transform;
    return Punch(*system, transform, [t] { return t->LocalPosition(); },
                 [t](const glm::vec3& v) { t->SetLocalPosition(v); }, punch, durationSeconds, vibrato, elasticity);
}

Tween Tweens::DoShakePosition(Transform& transform, float durationSeconds, const glm::vec3& strength, int vibrato,
                              bool fadeOut) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    // The whole path is drawn now: the shake is the same however the frames fall.
    const int steps = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * durationSeconds)));
    // Making a shake advances the world's random source even if the tween is killed before it
    // plays, so the order in which shakes are made affects later draws.
    Random& random = transform.GetEntity().GetWorld().GetRandom();
    // Holds steps + 1 points. The first and last stay zero, so the shake leaves from the start
    // value and returns to it.
    auto path = std::make_shared<std::vector<glm::vec3>>(static_cast<size_t>(steps) + 1, glm::vec3(0.0f));
    for (int i = 1; i < steps; ++i) {
        // With 5 steps the fade runs 0.8, 0.6, 0.4, 0.2 over the inner points.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
        (*path)[static_cast<size_t>(i)] = RandomDirection(random) * strength * fade;
    }
    // The path is held by shared pointer, so copies of the shape share one set of points.
    auto shape = [path, steps](const glm::vec3& start, const glm::vec3&, float t) {
        // At t = 1 the index would equal steps, and the read of index + 1 below would run past the
        // end of the path.
        if (t >= 1.0f) return start;
        // Clamped because converting a negative float to size_t is undefined, and an ease may dip
        // below 0.
        const float at = std::max(0.0f, t) * static_cast<float>(steps);
        const auto index = static_cast<size_t>(at);
        const float blend = at - static_cast<float>(index);
        // With 5 steps, t = 0.3 gives at = 1.5, which is halfway between points 1 and 2.
        return start + (*path)[index] * (1.0f - blend) + (*path)[index + 1] * blend;
    };
    Transform* t = &transform;
    Tween tween = system->Shaped<glm::vec3>([t] { return t->LocalPosition(); },
                                            [t](const glm::vec3& v) { t->SetLocalPosition(v); }, glm::vec3(0.0f),
                                            durationSeconds, shape);
    // The points are evenly spaced in progress, and only a linear ease makes them evenly spaced in
    // time; OutQuad would crowd them towards the beginning.
    return OnEntity(transform, tween.SetEase(Ease::Linear));
}

Tween Tweens::DoJump(Transform& transform, const glm::vec3& end, float jumpPower, int jumps, float durationSeconds) {
    TweenSystem* system = Require(SystemFor(transform.GetEntity()));
    if (!system) return {};
    // Zero or negative jumps count as one, so the move still has an arc.
    const float count = static_cast<float>(std::max(1, jumps));
    auto shape = [jumpPower, count](const glm::vec3& start, const glm::vec3& target, float t) {
        glm::vec3 at = tween_detail::Lerp(start, target, t);
        // One parabola per jump, peaking at jumpPower halfway and zero at each landing.
        const float f = Frac(t * count);
        // The height goes on top of the straight path along world y. With 2 jumps of power 3, t =
        // 0.25 gives f = 0.5 and the full 3, while t = 0.5 and t = 1 give f = 0, so the last value
        // is the target itself.
        at.y += jumpPower * 4.0f * f * (1.0f - f);
        return at;
    };
    Transform* t = &transform;
    return OnEntity(transform, system->Shaped<glm::vec3>([t] { return t->Position(); },
                                                         [t](const glm::vec3& v) { t->SetPosition(v); }, end,
                                                         durationSeconds, shape));
}

int Tweens::KillAll(const Object& target, bool complete) {
    // Without a system there is nothing to kill, so this skips Require and its error and returns
    // 0.
    TweenSystem* system = SystemFor(target);
    return system ? system->KillAll(target.Id(), complete) : 0;
}

int Tweens::KillAll(const void* key, bool complete) {
    // A key leads to no world, so only the newest living system is searched; keyed tweens in other
    // systems keep playing.
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillAll(key, complete) : 0;
}

}  // namespace engine
