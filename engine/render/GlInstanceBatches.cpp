/*
 * Turns a frame's mesh draws into one array of per-instance data plus, for each group, a list of
 * batches that are ranges of that array. Build selects the draws for a group, AddGroup sorts them
 * by mesh and appends their instances, and the finished array is uploaded once. Bind then aims the
 * instance attributes at one batch's range. A batch is therefore valid only until the next Build,
 * and the vertex array to be drawn must be bound before Bind.
 */
#include "engine/render/GlInstanceBatches.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// From this alpha up a draw counts as opaque and skips blending.
constexpr float kOpaqueAlpha = 0.999f;
// A draw fainter than this casts no shadow, so one with alpha 0.4 is drawn as transparent but left
// out of the shadow map.
constexpr float kCasterAlpha = 0.5f;

// A model matrix with almost no volume has no usable inverse, and AddGroup needs the inverse for
// the normal matrix. A uniform scale of 0.001 has determinant 1e-9 and is kept; a scale of zero on
// one axis gives 0 and the draw is dropped.
bool Degenerate(const glm::mat4& model) { return std::abs(glm::determinant(glm::mat3(model))) < 1e-12f; }

}  // namespace

GlInstanceBatches::GlInstanceBatches(const GlApi& gl) : _gl(gl) { _gl.GenBuffers(1, &_buffer); }

GlInstanceBatches::~GlInstanceBatches() { _gl.DeleteBuffers(1, &_buffer); }

void GlInstanceBatches::Build(const std::vector<MeshDraw>& draws, bool withShadowCasters) {
    _instances.clear();
    for (auto& batches : _batches) batches.clear();
    const auto pick = [&](Group group, auto wanted) {
        _picked.clear();
        for (size_t i = 0; i < draws.size(); ++i) {
            if (wanted(draws[i]) && !Degenerate(draws[i].Model)) _picked.push_back(i);
        }
        AddGroup(group, draws, _picked);
    };
    // A draw can be in two groups: an opaque caster gets one instance here and another in
    // ShadowCasters. Alpha 0 fits none of them.
    pick(Group::Opaque, [](const MeshDraw& draw) { return draw.Colour.a >= kOpaqueAlpha; });
    pick(Group::Transparent, [](const MeshDraw& draw) { return draw.Colour.a > 0.0f && draw.Colour.a < kOpaqueAlpha; });
    if (withShadowCasters) {
        pick(Group::ShadowCasters, [](const MeshDraw& draw) { return draw.CastShadows && draw.Colour.a >= kCasterAlpha; });
    }
    if (_instances.empty()) return;
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffer);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), _instances.data(), GL_STREAM_DRAW);
}

void GlInstanceBatches::AddGroup(Group group, const std::vector<MeshDraw>& draws, std::vector<size_t>& picked) {
    // Sorting brings the draws of one mesh together, and the stable sort keeps their submitted
    // order within it.
    std::stable_sort(picked.begin(), picked.end(),
                     [&](size_t a, size_t b) { return draws[a].MeshData->Id() < draws[b].MeshData->Id(); });
    auto& batches = _batches[static_cast<size_t>(group)];
    for (size_t index : picked) {
        const MeshDraw& draw = draws[index];
        if (batches.empty() || batches.back().MeshData != draw.MeshData) {
            // First counts from the start of the shared array, not of the group. Meshes with ids
            // 7, 3, 7 give a batch for 3 with First 0 and Count 1 and one for 7 with First 1 and
            // Count 2; the next group starts at 3.
            batches.push_back({draw.MeshData, static_cast<GLsizei>(_instances.size()), 0});
        }
        ++batches.back().Count;
        Instance& instance = _instances.emplace_back();
        std::memcpy(instance.Model, glm::value_ptr(draw.Model), sizeof(instance.Model));
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(draw.Model)));
        std::memcpy(instance.Normal, glm::value_ptr(normal), sizeof(instance.Normal));
        std::memcpy(instance.Colour, glm::value_ptr(draw.Colour), sizeof(instance.Colour));
    }
}

void GlInstanceBatches::Bind(const Batch& batch) const {
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffer);
    // The batch's start goes into the attribute pointers as a byte offset, so the draw call needs
    // no base instance. An Instance is 29 floats or 116 bytes, so First 3 starts at byte 348.
    const size_t base = static_cast<size_t>(batch.First) * sizeof(Instance);
    const auto attribute = [&](GLuint location, GLint components, size_t offset) {
        _gl.EnableVertexAttribArray(location);
        _gl.VertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(base + offset));
        // Divisor 1 moves the attribute on once per instance instead of once per vertex.
        _gl.VertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column, so the model matrix needs four.
    for (GLuint column = 0; column < 4; ++column) {
        attribute(kModelLocation + column, 4, offsetof(Instance, Model) + column * 4 * sizeof(float));
    }
    for (GLuint column = 0; column < 3; ++column) {
        attribute(kNormalLocation + column, 3, offsetof(Instance, Normal) + column * 3 * sizeof(float));
    }
    attribute(kColourLocation, 4, offsetof(Instance, Colour));
}

}  // namespace engine
