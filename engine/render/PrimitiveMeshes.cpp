/*
 * Builds the primitive meshes from code and keeps them in statics, so callers share one constant
 * copy. Box and plane are laid out as quads; sphere, capsule and cylinder wall begin as a profile
 * of radius, height and normal that is swept around the Y axis. Each path ends in a builder that
 * collects vertices and indices and hands them to the mesh. Triangles run counter-clockwise seen
 * from the side their normals point to.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

struct ProfilePoint {
    float Radius;
    float Y;
    glm::vec2 Normal;  // (outwards, up)
};

// Collects one mesh. Indices are absolute positions in the vertex list, so several parts can go
// into the same builder, as the cylinder's wall and discs do. Build moves both lists out, so a
// builder is good for one mesh.
class MeshBuilder {
public:
    uint32_t AddVertex(glm::vec3 position, glm::vec3 normal) {
        _vertices.push_back({position, glm::normalize(normal)});
        return static_cast<uint32_t>(_vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    // Sweeps a profile, listed from bottom to top, around the Y axis.
    void AddRevolution(const std::vector<ProfilePoint>& profile, int segments) {
        const uint32_t first = static_cast<uint32_t>(_vertices.size());
        // One extra vertex closes each ring at the place where it began, so the last quad can use
        // j + 1 without wrapping: 20 segments give 21 vertices.
        const uint32_t ring = static_cast<uint32_t>(segments + 1);
        for (const ProfilePoint& point : profile) {
            for (int j = 0; j <= segments; ++j) {
                const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
                const float c = std::cos(angle);
                const float s = std::sin(angle);
                AddVertex({point.Radius * c, point.Y, point.Radius * s}, {point.Normal.x * c, point.Normal.y, point.Normal.x * s});
            }
        }
        for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
            for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
                const uint32_t a = first + i * ring + j;
                const uint32_t b = a + 1;
                const uint32_t d = a + ring;
                const uint32_t c = d + 1;
                // At a pole one ring has radius 0, so one of these two triangles has no area.
                AddTriangle(a, d, b);
                AddTriangle(b, d, c);
            }
        }
    }

    void AddDisc(float y, float radius, bool facingUp, int segments) {
        const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
        // The disc gets its own vertices because its normal points along Y while the wall's points
        // outwards; sharing them would smear the shading over the rim.
        const uint32_t centre = AddVertex({0.0f, y, 0.0f}, normal);
        for (int j = 0; j <= segments; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            AddVertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
        }
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            const uint32_t current = centre + 1 + j;
            // The angle grows from +X towards +Z, which is clockwise seen from above, so the upper
            // disc swaps its last two corners.
            if (facingUp) AddTriangle(centre, current + 1, current);
            else AddTriangle(centre, current, current + 1);
        }
    }

    std::shared_ptr<const Mesh> Build() { return std::make_shared<const Mesh>(std::move(_vertices), std::move(_indices)); }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
};

// Appends rings + 1 points on a circle of radius 0.5. Angles are elevations: -90 degrees is the
// bottom pole, 0 the equator. fromAngle must be the lower one, since the sweep expects its profile
// from bottom to top.
void AddHemisphere(std::vector<ProfilePoint>& profile, float centreY, float fromAngle, float toAngle, int rings) {
    for (int i = 0; i <= rings; ++i) {
        const float angle = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(rings);
        glm::vec2 normal(std::cos(angle), std::sin(angle));
        // Poles exactly on the axis, so their rings close without slivers.
        if (std::abs(normal.x) < 1e-6f) normal = {0.0f, normal.y > 0.0f ? 1.0f : -1.0f};
        profile.push_back({0.5f * normal.x, centreY + 0.5f * normal.y, normal});
    }
}

std::shared_ptr<const Mesh> MakeBox() {
    MeshBuilder builder;
    // Each face: its normal and two axes u, v with cross(u, v) == normal.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& face : faces) {
        const glm::vec3 n = face[0] * 0.5f, u = face[1] * 0.5f, v = face[2] * 0.5f;
        // C++ leaves open which of these AddVertex calls runs first; passing on the returned
        // indices keeps the corners right in any order.
        builder.AddQuad(builder.AddVertex(n - u - v, face[0]), builder.AddVertex(n + u - v, face[0]),
                        builder.AddVertex(n + u + v, face[0]), builder.AddVertex(n - u + v, face[0]));
    }
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeCapsule(float heightOverDiameter) {
    // The round ends take up one diameter of the height: ratio 3 leaves a straight part of 2, with
    // centres at -1 and 1 and tips at -1.5 and 1.5.
    const float halfStraight = 0.5f * std::max(0.0f, heightOverDiameter - 1.0f);
    std::vector<ProfilePoint> profile;
    // Both halves include the equator, and the band between those two rings is the straight wall;
    // at ratio 1 it has no height.
    AddHemisphere(profile, -halfStraight, -glm::half_pi<float>(), 0.0f, PrimitiveMeshes::kHemisphereRings);
    AddHemisphere(profile, halfStraight, 0.0f, glm::half_pi<float>(), PrimitiveMeshes::kHemisphereRings);
    MeshBuilder builder;
    builder.AddRevolution(profile, PrimitiveMeshes::kSegments);
    return builder.Build();
}

}  // namespace

std::shared_ptr<const Mesh> PrimitiveMeshes::Box() {
    static const std::shared_ptr<const Mesh> mesh = MakeBox();
    return mesh;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Sphere() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        std::vector<ProfilePoint> profile;
        AddHemisphere(profile, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), 2 * kHemisphereRings);
        MeshBuilder builder;
        builder.AddRevolution(profile, kSegments);
        return builder.Build();
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Cylinder() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        MeshBuilder builder;
        builder.AddRevolution({{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}}, kSegments);
        builder.AddDisc(0.5f, 0.5f, true, kSegments);
        builder.AddDisc(-0.5f, 0.5f, false, kSegments);
        return builder.Build();
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Plane() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        MeshBuilder builder;
        const glm::vec3 up(0, 1, 0);
        builder.AddQuad(builder.AddVertex({-0.5f, 0, -0.5f}, up), builder.AddVertex({-0.5f, 0, 0.5f}, up),
                        builder.AddVertex({0.5f, 0, 0.5f}, up), builder.AddVertex({0.5f, 0, -0.5f}, up));
        return builder.Build();
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Capsule(float heightOverDiameter) {
    static std::map<int, std::shared_ptr<const Mesh>> cache;
    // NaN and infinities become 1 here, because clamp would pass NaN on and lround has no usable
    // result for it.
    const float ratio = std::isfinite(heightOverDiameter) ? std::clamp(heightOverDiameter, 1.0f, 100.0f) : 1.0f;
    const int key = static_cast<int>(std::lround(ratio * 20.0f));
    auto& mesh = cache[key];
    // Built from the rounded key, not the ratio asked for, so the first caller does not decide the
    // shape: 1.52 gives key 30 and a mesh of ratio 1.5.
    if (!mesh) mesh = MakeCapsule(static_cast<float>(key) / 20.0f);
    return mesh;
}

}  // namespace engine
