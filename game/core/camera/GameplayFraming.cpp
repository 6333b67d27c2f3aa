#include "game/core/camera/GameplayFraming.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/core/camera/FramingTarget.h"
#include "game/core/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

struct Interval {
    float Low = -std::numeric_limits<float>::infinity();
    float High = std::numeric_limits<float>::infinity();
    bool Empty() const { return Low > High; }
    float Middle() const { return 0.5f * (Low + High); }
};

// The camera's place across the view, given its depth: a point at (u, w, f) in the camera's axes
// shows at x = (u - U) / ((f - F) * tanX), so each point bounds U (and W) from both sides.
struct Across {
    Interval U;
    Interval W;
    bool Fits() const { return !U.Empty() && !W.Empty(); }
};

}  // namespace

void GameplayFraming::OnCreated() {
    _camera = GetEntity().GetComponent<VirtualCamera>();
    // The rig's lens: a zoom narrows the camera's own for a moment and must still show as a zoom.
    if (VirtualCamera* camera = _camera.Get()) _fieldOfView = camera->FieldOfView;
}

float GameplayFraming::Aspect() const {
    if (const auto* render = GetWorld().FindSystem<engine::RenderSystem>()) {
        const glm::vec2 screen = render->ScreenSize();
        if (screen.x > 0.0f && screen.y > 0.0f) return screen.x / screen.y;
    }
    return 9.0f / 16.0f;
}

void GameplayFraming::OnFrame() {
    VirtualCamera* camera = _camera.Get();
    engine::Entity* anchor = camera ? camera->Follow() : nullptr;
    if (!anchor) return;
    _points.clear();
    for (const FramingTarget* target : FramingTarget::Live(GetWorld())) target->AddPoints(_points);
    const glm::vec3 anchorPosition = anchor->GetTransform().Position();
    const glm::quat rotation = GetTransform().Rotation();
    const std::optional<glm::vec3> position = Solve(_points, anchorPosition, rotation, _fieldOfView, Aspect(), Settings);
    if (!position) return;
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 wanted = *position - anchorPosition;
    // The camera aims at the fight's plane through the hero: blends to and from it keep that in view.
    const float depth = std::max(glm::dot(anchorPosition - *position, forward), Settings.MinDistance);
    const float seconds = GetTime().DeltaTime();
    const float closed = _offset && Settings.Seconds > 0.0f ? 1.0f - std::exp(-seconds / Settings.Seconds) : 1.0f;
    _offset = _offset ? glm::mix(*_offset, wanted, closed) : wanted;
    _depth = _depth > 0.0f ? glm::mix(_depth, depth, closed) : depth;
    camera->FollowOffset = *_offset;
    camera->LookAtOffset = *_offset + forward * _depth;
}

std::optional<glm::vec3> GameplayFraming::Solve(const std::vector<glm::vec3>& points, const glm::vec3& anchor,
                                                const glm::quat& rotation, float fieldOfView, float aspect,
                                                const FramingSettings& settings) {
    if (points.empty()) return std::nullopt;
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float tanX = tanY * aspect;
    // The safe area in normalised device coordinates (y up).
    const float left = -1.0f + 2.0f * settings.SafeLeft, rightEdge = 1.0f - 2.0f * settings.SafeRight;
    const float bottom = -1.0f + 2.0f * settings.SafeBottom, top = 1.0f - 2.0f * settings.SafeTop;

    const auto across = [&](float depth) {
        Across result;
        for (const glm::vec3& point : points) {
            const glm::vec3 d = point - anchor;
            const float z = glm::dot(d, forward) + depth;
            const float u = glm::dot(d, right), w = glm::dot(d, up);
            if (z <= 0.1f) return Across{{1, 0}, {1, 0}};
            result.U.Low = std::max(result.U.Low, u - rightEdge * z * tanX);
            result.U.High = std::min(result.U.High, u - left * z * tanX);
            result.W.Low = std::max(result.W.Low, w - top * z * tanY);
            result.W.High = std::min(result.W.High, w - bottom * z * tanY);
        }
        return result;
    };
    // Each point's bounds on U and W move linearly with the depth, and going back only widens what
    // fits: the nearest depth that fits is where the tightest pair of bounds meet.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float highestLowU = -kInfinity, lowestHighU = kInfinity, highestLowW = -kInfinity, lowestHighW = kInfinity;
    float nearest = kInfinity;  // the point nearest the camera, along the view from the anchor
    for (const glm::vec3& point : points) {
        const glm::vec3 d = point - anchor;
        const float a = glm::dot(d, forward), u = glm::dot(d, right), w = glm::dot(d, up);
        highestLowU = std::max(highestLowU, u - rightEdge * a * tanX);
        lowestHighU = std::min(lowestHighU, u - left * a * tanX);
        highestLowW = std::max(highestLowW, w - top * a * tanY);
        lowestHighW = std::min(lowestHighW, w - bottom * a * tanY);
        nearest = std::min(nearest, a);
    }
    const float needU = (highestLowU - lowestHighU) / ((rightEdge - left) * tanX);
    const float needW = (highestLowW - lowestHighW) / ((top - bottom) * tanY);
    // Every point stays in front of the camera's near limit, with a hair to spare.
    const float needInFront = 0.1f - nearest + 1e-4f;
    const float depth = std::clamp(std::max({needU, needW, needInFront}), settings.MinDistance, settings.MaxDistance);
    Across place = across(depth);
    // At the farthest, what still does not fit is centred.
    const auto middle = [](const Interval& interval) { return interval.Middle(); };
    return anchor + right * middle(place.U) + up * middle(place.W) - forward * depth;
}

}  // namespace game
