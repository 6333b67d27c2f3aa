/*
 * Draws the 3D part of a frame: shadow map, sky, opaque meshes, blob shadows, transparent meshes
 * and particles, in that order. Render first groups the mesh draws into instanced batches, which
 * the shadow pass and both mesh passes then share through DrawBatches. Blobs and particles go
 * through a single instance buffer and count, so each upload must be drawn before the next one.
 * Passes set the blend, cull and depth state they need, and those that turn depth writes off turn
 * them on again. Initialize must succeed before Render is called.
 */
#include "engine/render/GlSceneRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/PrimitiveMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr float kCasterMargin = 30.0f;  // world units behind the shadowed area that may still cast into it
// One blob or particle: position and size in the first four floats, colour in the last four.
constexpr int kInstanceFloats = 8;

// Makes one triangle covering the whole screen from the vertex number alone. Ids 0, 1 and 2 give
// corners (0,0), (2,0) and (0,2), which become (-1,-1), (3,-1) and (-1,3) in clip space. vHeight
// is therefore 0 at the bottom edge of the screen and 1 at the top.
constexpr const char* kSkyVertex = R"(
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 oColour;
void main() {
    float t = clamp(vHeight, 0.0, 1.0);
    oColour = mix(uBottom, uTop, t * t * (3.0 - 2.0 * t));
}
)";

// Locations 0 and 1 must agree with GlMeshCache, and 2, 6 and 9 with GlInstanceBatches. The shadow
// lookup point is moved along the normal, which keeps a surface from shading itself. NO_SHADOW_MAP
// removes the shadow coordinate here and in the fragment shader, so both stages must be built with
// the same setting.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColour;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec3 vNormal;
#ifndef NO_SHADOW_MAP
out vec4 vShadowCoord;
#endif
out vec4 vColour;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(aNormalMatrix * aNormal);
    vNormal = normal;
    vColour = aColour;
#ifndef NO_SHADOW_MAP
    vShadowCoord = uShadowMatrix * vec4(world.xyz + normal * uNormalOffset, 1.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Shadow dims only the direct light: with uShadowStrength 0.6, a fully covered point keeps 0.4 of
// it and all of its ambient. Points outside the map count as unshadowed. Faces turned away from
// the light skip the lookup, since their direct light is zero anyway. Ambient runs from 1.0 of its
// value on faces pointing up to 0.6 on those pointing down.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
#ifndef NO_SHADOW_MAP
in vec4 vShadowCoord;
#endif
in vec4 vColour;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform int uShadowsOn;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 oColour;
float Unshadowed() {
#ifdef NO_SHADOW_MAP
    return 1.0;
#else
    if (uShadowsOn == 0) return 1.0;
    vec3 coord = vShadowCoord.xyz / vShadowCoord.w * 0.5 + 0.5;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0) return 1.0;
    float depth = coord.z - 0.0004;
    // Four filtered taps, each comparing 2x2 texels: a soft edge about four texels wide.
    vec2 spread = 0.75 * uShadowTexel;
    float sum = texture(uShadowMap, vec3(coord.xy + vec2(-spread.x, -spread.y), depth));
    sum += texture(uShadowMap, vec3(coord.xy + vec2(spread.x, -spread.y), depth));
    sum += texture(uShadowMap, vec3(coord.xy + vec2(-spread.x, spread.y), depth));
    sum += texture(uShadowMap, vec3(coord.xy + vec2(spread.x, spread.y), depth));
    return sum * 0.25;
#endif
}
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uToLight), 0.0);
    float lit = diffuse > 0.0 ? mix(1.0 - uShadowStrength, 1.0, Unshadowed()) : 1.0;
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    oColour = vec4(vColour.rgb * (ambient + uLightColour * diffuse * lit), vColour.a);
}
)";

// Uses the same locations as the lit shader for position and model matrix, so the mesh vertex
// arrays and GlInstanceBatches::Bind serve both passes.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uShadowMatrix;
void main() { gl_Position = uShadowMatrix * aModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any fragment code, but GlProgram::Build compiles and links two stages,
// so it gets an empty one.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// Corners run from -0.5 to 0.5, so the size is the full width of the square. uRight and uUp choose
// its plane: the camera's axes for particles, the ground's for blob shadows.
constexpr const char* kBillboardVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColour;
void main() {
    vCorner = aCorner;
    vColour = aColour;
    vec3 world = aPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aPositionSize.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Cuts a soft disc out of the square. The doubled length is 1 at the middle of an edge, where
// alpha reaches 0, and the disc keeps its full alpha out to 0.6.
constexpr const char* kBillboardFragment = R"(
in vec2 vCorner;
in vec4 vColour;
out vec4 oColour;
void main() {
    float alpha = vColour.a * (1.0 - smoothstep(0.6, 1.0, length(vCorner) * 2.0));
    if (alpha < 0.01) discard;
    oColour = vec4(vColour.rgb, alpha);
}
)";

// Cubes tumble by an angle taken from where they are, so moving confetti turns without any
// per-particle state on the GPU.
constexpr const char* kCubeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aPositionSize;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColour;
vec3 Turn(vec3 v, vec3 axis, float angle) {
    return v * cos(angle) + cross(axis, v) * sin(angle) + axis * dot(axis, v) * (1.0 - cos(angle));
}
void main() {
    float angle = dot(aPositionSize.xyz, vec3(3.1, 2.7, 1.9));
    vec3 axis = normalize(vec3(sin(float(gl_InstanceID)), cos(float(gl_InstanceID) * 1.3), 0.5));
    vNormal = Turn(aNormal, axis, angle);
    vColour = aColour;
    vec3 world = aPositionSize.xyz + Turn(aPosition, axis, angle) * aPositionSize.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Lights cubes with ambient and direct light only; particles do not read the shadow map.
constexpr const char* kCubeFragment = R"(
in vec3 vNormal;
in vec4 vColour;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
out vec4 oColour;
void main() {
    vec3 n = normalize(vNormal);
    oColour = vec4(vColour.rgb * (uAmbient + uLightColour * max(dot(n, uToLight), 0.0)), vColour.a);
}
)";

// Light.Direction points the way the light travels, so it is negated. The shaders use it as it is,
// so it has to have unit length. Without a light the upward vector has no effect, because
// LightColour is then black.
glm::vec3 ToLight(const RenderFrame& frame) { return frame.HasLight ? -frame.Light.Direction : glm::vec3(0, 1, 0); }

glm::vec3 LightColour(const RenderFrame& frame) {
    return frame.HasLight ? frame.Light.Colour * frame.Light.Intensity : glm::vec3(0.0f);
}

}  // namespace

// Creating _batches already generates a GL buffer, so gl must be loaded by now.
GlSceneRenderer::GlSceneRenderer(const GlApi& gl) : _gl(gl), _meshes(gl), _batches(gl) {}

GlSceneRenderer::~GlSceneRenderer() {
    // GL ignores the name 0 when deleting, so this also works when Initialize stopped before
    // making these objects.
    _gl.DeleteVertexArrays(1, &_emptyVertexArray);
    _gl.DeleteVertexArrays(1, &_billboardVertexArray);
    _gl.DeleteVertexArrays(1, &_cubeVertexArray);
    const GLuint buffers[] = {_billboardCorners, _cubeVertices, _cubeIndices, _instanceBuffer};
    _gl.DeleteBuffers(4, buffers);
    if (_shadowFramebuffer) _gl.DeleteFramebuffers(1, &_shadowFramebuffer);
    if (_shadowTexture) _gl.DeleteTextures(1, &_shadowTexture);
}

bool GlSceneRenderer::Initialize() {
    // GlProgram puts its preamble in front of this text, so the #version line still comes first.
    const std::string unshadowed = "#define NO_SHADOW_MAP\n";
    if (!_sky.Build(_gl, "sky", kSkyVertex, kSkyFragment) || !_lit.Build(_gl, "lit", kLitVertex, kLitFragment) ||
        !_litUnshadowed.Build(_gl, "lit (no shadow map)", unshadowed + kLitVertex, unshadowed + kLitFragment) ||
        !_depth.Build(_gl, "depth", kDepthVertex, kDepthFragment) ||
        !_billboard.Build(_gl, "billboard", kBillboardVertex, kBillboardFragment) ||
        !_cubeParticle.Build(_gl, "cube particle", kCubeVertex, kCubeFragment)) {
        return false;
    }
    // The sky shader reads no attributes, but a core profile refuses to draw without a vertex
    // array bound.
    _gl.GenVertexArrays(1, &_emptyVertexArray);
    _gl.GenBuffers(1, &_instanceBuffer);

    // Two triangles making a unit square around the origin, two floats per corner.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    _gl.GenVertexArrays(1, &_billboardVertexArray);
    _gl.GenBuffers(1, &_billboardCorners);
    _gl.BindVertexArray(_billboardVertexArray);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _billboardCorners);
    _gl.BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // An attribute pointer remembers the buffer bound when it is set, so the instance buffer has
    // to be bound here. Later BufferData calls replace its contents under the same name, and these
    // pointers stay valid.
    _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint location : {1u, 2u}) {
        _gl.EnableVertexAttribArray(location);
        // With a stride of 32 bytes, location 1 reads position and size at byte 0 and location 2
        // reads colour at byte 16.
        _gl.VertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                reinterpret_cast<const void*>((location - 1) * 4 * sizeof(float)));
        _gl.VertexAttribDivisor(location, 1);
    }

    const auto cube = PrimitiveMeshes::Box();
    _gl.GenVertexArrays(1, &_cubeVertexArray);
    _gl.GenBuffers(1, &_cubeVertices);
    _gl.GenBuffers(1, &_cubeIndices);
    _gl.BindVertexArray(_cubeVertexArray);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _cubeVertices);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube->Vertices().size() * sizeof(MeshVertex)),
                   cube->Vertices().data(), GL_STATIC_DRAW);
    // The vertex array stores this binding, so it has to be made while _cubeVertexArray is bound.
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _cubeIndices);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube->Indices().size() * sizeof(uint32_t)),
                   cube->Indices().data(), GL_STATIC_DRAW);
    _cubeIndexCount = static_cast<GLsizei>(cube->Indices().size());
    _gl.EnableVertexAttribArray(0);
    // These offsets need MeshVertex to start with the position, at byte 0, with the normal right
    // after it at byte 12.
    _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(3 * sizeof(float)));
    _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // The same instance layout as for billboards, one location further on because the cube's
    // normal takes location 1.
    for (GLuint location : {2u, 3u}) {
        _gl.EnableVertexAttribArray(location);
        _gl.VertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                reinterpret_cast<const void*>((location - 2) * 4 * sizeof(float)));
        _gl.VertexAttribDivisor(location, 1);
    }
    _gl.BindVertexArray(0);
    return true;
}

void GlSceneRenderer::Render(const RenderFrame& frame, GLuint framebuffer, uint64_t frameNumber) {
    const bool shadowed = ShadowsWanted(frame);
    // Without a camera the batches still hold an earlier frame's data, so everything that reads
    // them also requires a camera.
    if (frame.HasCamera) _batches.Build(frame.Meshes, shadowed);
    float texelWorldSize = 0.0f;
    if (shadowed) {
        // The matrix must be fitted before the shadow pass, and the mesh passes reuse it so that
        // their lookups match what was drawn.
        _shadowMatrix = FitShadow(frame, texelWorldSize);
        RenderShadows(frame, frameNumber);
    }
    // Comes after the shadow pass, which leaves its own framebuffer and viewport set. This
    // framebuffer stays bound on return, and the UI is drawn into it.
    _gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _gl.Viewport(0, 0, frame.ViewportSize.x, frame.ViewportSize.y);
    const glm::vec4 clear = frame.Settings.SkyColour;
    _gl.ClearColor(clear.r, clear.g, clear.b, clear.a);
    // Clear leaves depth alone while depth writes are off.
    _gl.DepthMask(GL_TRUE);
    _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.Settings.Sky == SkyMode::Gradient) DrawSky(frame);
    if (frame.HasCamera) {
        DrawMeshes(frame, GlInstanceBatches::Group::Opaque, shadowed, texelWorldSize, frameNumber);
        // After the opaque meshes, whose depth hides covered discs, and before the transparent
        // ones, which blend over them.
        DrawBlobShadows(frame);
        DrawMeshes(frame, GlInstanceBatches::Group::Transparent, shadowed, texelWorldSize, frameNumber);
        DrawParticles(frame);
    }
    // Runs after drawing, so meshes used this frame carry the current number and are kept.
    _meshes.ReleaseUnused(frameNumber);
}

void GlSceneRenderer::DrawSky(const RenderFrame& frame) {
    // With the test off, depth is not written either, so the sky stays behind everything drawn
    // later.
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_BLEND);
    _gl.Disable(GL_CULL_FACE);
    _sky.Use();
    _sky.Set("uTop", frame.Settings.SkyColour);
    _sky.Set("uBottom", frame.Settings.HorizonColour);
    _gl.BindVertexArray(_emptyVertexArray);
    _gl.DrawArrays(GL_TRIANGLES, 0, 3);
}

bool GlSceneRenderer::ShadowsWanted(const RenderFrame& frame) const {
    // Each condition also guards later work: FitShadow needs the camera and the light, and with no
    // meshes or zero strength the map would change nothing.
    return frame.Settings.Quality == RenderQuality::High && frame.HasCamera && frame.HasLight && frame.Light.CastShadows &&
           frame.Settings.Shadows && frame.Light.ShadowStrength > 0.0f && !frame.Meshes.empty();
}

void GlSceneRenderer::EnsureShadowMap(int size) {
    // _shadowSize is the size of the storage in use, so the texture is allocated again only when
    // the setting changes.
    if (size == _shadowSize) return;
    if (!_shadowTexture) _gl.GenTextures(1, &_shadowTexture);
    if (!_shadowFramebuffer) _gl.GenFramebuffers(1, &_shadowFramebuffer);
    _gl.BindTexture(GL_TEXTURE_2D, _shadowTexture);
    // New storage goes into the same texture name, so a change of size leaks nothing.
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // With comparison turned on below, linear filtering blends the results of neighbouring texel
    // comparisons, which the soft edge in the lit shader builds on.
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // sampler2DShadow needs this mode: a lookup then returns how far the reference depth passes
    // the test, not the stored depth.
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has depth only, so drawing and reading colour are turned off.
    _gl.DrawBuffers(1, &none);
    _gl.ReadBuffer(GL_NONE);
    if (_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("the shadow map framebuffer is incomplete; shadows may be missing");
    }
    // Stored even after the error above, so that is logged once per size and not every frame.
    _shadowSize = size;
}

glm::mat4 GlSceneRenderer::FitShadow(const RenderFrame& frame, float& texelWorldSize) const {
    // A sphere around the camera's view up to the shadow distance: its size does not change as the
    // camera turns, and the projection is snapped to whole texels, so shadow edges do not crawl.
    CameraView slice = frame.Camera;
    // With near 0.1, far 500 and a shadow distance of 40 the slice ends at 40. A distance of 0
    // ends it at 1.1, so the slice keeps some depth and its matrix can be inverted.
    slice.FarClip = std::min(slice.FarClip, std::max(slice.NearClip + 1.0f, frame.Settings.ShadowDistance));
    const glm::mat4 inverse = glm::inverse(slice.ViewProjection());
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the sign of x, y and z, so 0 to 7 visit every corner of the
        // clip cube. Dividing by w below undoes the perspective.
        glm::vec4 point = inverse * glm::vec4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        corners[i] = glm::vec3(point) / point.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& corner : corners) radius = std::max(radius, glm::length(corner - centre));
    // Rounds up to a sixteenth, 20.03 becoming 20.0625, so tiny float differences between frames
    // do not change the texel size.
    radius = std::ceil(radius * 16.0f) / 16.0f;

    const glm::vec3 direction = frame.Light.Direction;
    // lookAt fails when up is parallel to the view direction, so a nearly vertical light uses Z as
    // up.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const float back = radius + kCasterMargin;
    const glm::mat4 view = glm::lookAt(centre - direction * back, centre, up);
    // The eye sits radius + 30 units before the centre, so the depth range covers the sphere and
    // the casters up to 30 units in front of it.
    glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.05f, back + radius);
    // Clip space spans 2 units, so multiplying by half the map's width gives texels: 1024 for a
    // map of 2048.
    const float half = 0.5f * static_cast<float>(std::max(frame.Settings.ShadowMapSize, 16));
    const glm::vec2 origin = glm::vec2(projection * view * glm::vec4(0, 0, 0, 1)) * half;
    // Follows where the world origin lands in the map and shifts it to a whole texel. At 10.3
    // texels the shift is -0.3 texels, divided by half to return to clip units. The map then moves
    // only in whole texels as the camera moves.
    const glm::vec2 snap = (glm::round(origin) - origin) / half;
    // Column 3 holds the translation, and w stays 1 in an orthographic projection, so this slides
    // the whole map.
    projection[3][0] += snap.x;
    projection[3][1] += snap.y;
    // The map is 2 * radius units wide: a radius of 20 over 2048 texels gives about 0.02 units
    // each.
    texelWorldSize = radius / half;
    return projection * view;
}

void GlSceneRenderer::RenderShadows(const RenderFrame& frame, uint64_t frameNumber) {
    EnsureShadowMap(std::clamp(frame.Settings.ShadowMapSize, 16, 4096));
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    _gl.Viewport(0, 0, _shadowSize, _shadowSize);
    _gl.DepthMask(GL_TRUE);
    _gl.Clear(GL_DEPTH_BUFFER_BIT);
    _gl.Enable(GL_DEPTH_TEST);
    _gl.DepthFunc(GL_LESS);
    _gl.Disable(GL_BLEND);
    // Both sides of a surface cast, so thin or open meshes work whichever way their triangles face
    // the light.
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_POLYGON_OFFSET_FILL);
    // Stores casters slightly deeper than they are, more so on slopes, so lit surfaces do not fall
    // into their own shadow.
    _gl.PolygonOffset(1.5f, 3.0f);
    _depth.Use();
    _depth.Set("uShadowMatrix", _shadowMatrix);
    DrawBatches(GlInstanceBatches::Group::ShadowCasters, frameNumber);
    // Left on, the offset would also shift the depth of the meshes drawn next.
    _gl.Disable(GL_POLYGON_OFFSET_FILL);
}

void GlSceneRenderer::DrawBatches(GlInstanceBatches::Group group, uint64_t frameNumber) {
    for (const GlInstanceBatches::Batch& batch : _batches.Batches(group)) {
        // Get may upload the mesh and then leaves no vertex array bound, so it has to run before
        // the bind below.
        const GlMeshCache::Entry& mesh = _meshes.Get(*batch.MeshData, frameNumber);
        _gl.BindVertexArray(mesh.VertexArray);
        // Set again for each batch: a mesh has one vertex array for all groups, and its instances
        // start at a different byte in each.
        _batches.Bind(batch);
        _gl.DrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr, batch.Count);
    }
}

void GlSceneRenderer::DrawMeshes(const RenderFrame& frame, GlInstanceBatches::Group group, bool shadowed, float texelWorldSize,
                                 uint64_t frameNumber) {
    if (_batches.Batches(group).empty()) return;
    const bool transparent = group == GlInstanceBatches::Group::Transparent;
    _gl.Enable(GL_DEPTH_TEST);
    _gl.DepthFunc(GL_LESS);
    // The view matrix mirrors Z, so outward faces arrive on screen clockwise.
    _gl.Enable(GL_CULL_FACE);
    _gl.CullFace(GL_BACK);
    _gl.FrontFace(GL_CW);
    if (transparent) {
        _gl.Enable(GL_BLEND);
        // Alpha is accumulated separately from colour: half-transparent over an opaque target
        // gives 0.5 + 1 * 0.5 = 1, so the target stays opaque.
        _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent meshes are tested against depth but do not write it, so they do not hide
        // what is blended after them.
        _gl.DepthMask(GL_FALSE);
    } else {
        _gl.Disable(GL_BLEND);
        _gl.DepthMask(GL_TRUE);
    }
    GlProgram& lit = shadowed ? _lit : _litUnshadowed;
    lit.Use();
    lit.Set("uViewProjection", frame.Camera.ViewProjection());
    lit.Set("uToLight", ToLight(frame));
    lit.Set("uLightColour", LightColour(frame));
    lit.Set("uAmbient", frame.Settings.AmbientColour);
    lit.Set("uShadowStrength", frame.HasLight ? frame.Light.ShadowStrength : 0.0f);
    lit.Set("uShadowsOn", shadowed ? 1 : 0);
    lit.Set("uShadowMatrix", _shadowMatrix);
    // One and a half shadow texels in world units, so the offset grows when the map gets coarser.
    // It is 0 without shadows.
    lit.Set("uNormalOffset", 1.5f * texelWorldSize);
    lit.Set("uShadowTexel", glm::vec2(_shadowSize > 0 ? 1.0f / static_cast<float>(_shadowSize) : 0.0f));
    _gl.ActiveTexture(GL_TEXTURE0);
    // Only the shadowed program samples the map; otherwise the unit is left empty.
    _gl.BindTexture(GL_TEXTURE_2D, shadowed ? _shadowTexture : 0);
    // A sampler uniform takes the number of the texture unit, here 0, not the texture's name.
    lit.Set("uShadowMap", 0);
    DrawBatches(group, frameNumber);
    // Later clears and passes count on depth writes being on.
    _gl.DepthMask(GL_TRUE);
}

void GlSceneRenderer::UploadInstances(const RenderFrame& frame, ParticleRenderMode mode) {
    _instances.clear();
    for (const ParticleBatch& batch : frame.Particles) {
        if (batch.Mode != mode || !batch.Particles) continue;
        for (const Particle& particle : *batch.Particles) {
            _instances.insert(_instances.end(), {particle.Position.x, particle.Position.y, particle.Position.z, particle.Size,
                                                 particle.Colour.r, particle.Colour.g, particle.Colour.b, particle.Colour.a});
        }
    }
    // 24 floats make 3 instances. The count is set even when it is 0, because the caller uses it
    // to decide whether to draw.
    _instanceCount = static_cast<GLsizei>(_instances.size() / kInstanceFloats);
    if (_instanceCount == 0) return;
    _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(float)), _instances.data(), GL_STREAM_DRAW);
}

// Dark discs lying on the ground, drawn over the opaque scene: the billboards' soft disc, laid
// flat and lifted a hair above the ground so the ground's own depth does not hide it.
void GlSceneRenderer::DrawBlobShadows(const RenderFrame& frame) {
    if (frame.Blobs.empty()) return;
    constexpr float kLift = 0.02f;  // world units
    _instances.clear();
    for (const BlobShadowDraw& blob : frame.Blobs) {
        // The colour is black and the opacity goes into alpha, so blending only darkens the
        // ground.
        _instances.insert(_instances.end(), {blob.Centre.x, blob.Centre.y + kLift, blob.Centre.z, blob.Diameter, 0.0f, 0.0f,
                                             0.0f, blob.Opacity});
    }
    _instanceCount = static_cast<GLsizei>(frame.Blobs.size());
    _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(float)), _instances.data(), GL_STREAM_DRAW);
    _gl.Enable(GL_DEPTH_TEST);
    _gl.Enable(GL_BLEND);
    // The alpha factors keep the target's own alpha, so the discs change colour only.
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    _gl.DepthMask(GL_FALSE);
    _gl.Disable(GL_CULL_FACE);
    _billboard.Use();
    _billboard.Set("uViewProjection", frame.Camera.ViewProjection());
    // The world's X and Z axes lay the square flat, whichever way the camera looks.
    _billboard.Set("uRight", glm::vec3(1, 0, 0));
    _billboard.Set("uUp", glm::vec3(0, 0, 1));
    _gl.BindVertexArray(_billboardVertexArray);
    _gl.DrawArraysInstanced(GL_TRIANGLES, 0, 6, _instanceCount);
    _gl.DepthMask(GL_TRUE);
    _gl.Disable(GL_BLEND);
}

void GlSceneRenderer::DrawParticles(const RenderFrame& frame) {
    if (frame.Particles.empty()) return;
    _gl.Enable(GL_DEPTH_TEST);
    _gl.Enable(GL_BLEND);
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are hidden by solid meshes but not by each other, since they test depth without
    // writing it.
    _gl.DepthMask(GL_FALSE);
    const glm::mat4 viewProjection = frame.Camera.ViewProjection();

    // Cubes are drawn before the billboards are uploaded, because the second upload overwrites
    // both the instance buffer and _instanceCount.
    UploadInstances(frame, ParticleRenderMode::Cube);
    if (_instanceCount > 0) {
        _gl.Enable(GL_CULL_FACE);
        _cubeParticle.Use();
        _cubeParticle.Set("uViewProjection", viewProjection);
        _cubeParticle.Set("uToLight", ToLight(frame));
        _cubeParticle.Set("uLightColour", LightColour(frame));
        _cubeParticle.Set("uAmbient", frame.Settings.AmbientColour);
        _gl.BindVertexArray(_cubeVertexArray);
        _gl.DrawElementsInstanced(GL_TRIANGLES, _cubeIndexCount, GL_UNSIGNED_INT, nullptr, _instanceCount);
    }
    UploadInstances(frame, ParticleRenderMode::Billboard);
    if (_instanceCount > 0) {
        _gl.Disable(GL_CULL_FACE);
        _billboard.Use();
        _billboard.Set("uViewProjection", viewProjection);
        // The camera's own right and up axes in world space turn each square to face the viewer.
        _billboard.Set("uRight", frame.Camera.Rotation * glm::vec3(1, 0, 0));
        _billboard.Set("uUp", frame.Camera.Rotation * glm::vec3(0, 1, 0));
        _gl.BindVertexArray(_billboardVertexArray);
        _gl.DrawArraysInstanced(GL_TRIANGLES, 0, 6, _instanceCount);
    }
    _gl.DepthMask(GL_TRUE);
    _gl.Disable(GL_BLEND);
}

}  // namespace engine
