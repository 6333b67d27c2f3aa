/*
 * Keeps lists of the enabled render components and turns them into one frame description for the
 * backend. Components enter and leave through Register and Unregister, and a back pointer in each
 * one tells which system lists it. OnRender refills the shared frame with settings and camera,
 * then light, meshes, particles and blob shadows, then the UI, before the backend gets it. Screen
 * point conversions use the same camera view as drawing, so picking and picture agree.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kDefaultAspect = 9.0f / 16.0f;  // portrait, until a viewport is set

// The weights add up to 1, so white counts as 1 while pure blue counts as 0.0722.
float Luminance(const glm::vec3& colour) { return 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b; }

}  // namespace

RenderSystem::RenderSystem(IRenderBackend& backend) : _backend(&backend) {}

// Components may outlive the system; a pointer left behind would make a later Add call Unregister
// on a destroyed object.
RenderSystem::~RenderSystem() {
    for (MeshRenderer* renderer : _renderers) renderer->_renderSystem = nullptr;
    for (ParticleSystem* system : _particleSystems) system->_renderSystem = nullptr;
    for (Camera* camera : _cameras) camera->_renderSystem = nullptr;
    for (Light* light : _lights) light->_renderSystem = nullptr;
    for (BlobShadow* blob : _blobs) blob->_renderSystem = nullptr;
}

void RenderSystem::SetViewport(glm::ivec2 drawableSize, float uiScale) {
    _viewport = glm::max(drawableSize, glm::ivec2(0));
    // ScreenSize divides by this scale, so zero, negative and NaN values fall back to 1.
    _uiScale = uiScale > 0.0f ? uiScale : 1.0f;
}

glm::vec2 RenderSystem::ScreenSize() const { return glm::vec2(_viewport) / _uiScale; }

float RenderSystem::Aspect() const {
    return _viewport.x > 0 && _viewport.y > 0 ? static_cast<float>(_viewport.x) / static_cast<float>(_viewport.y)
                                              : kDefaultAspect;
}

void RenderSystem::SetActiveCamera(Camera* camera) { _explicitCamera = Ref<Camera>(camera); }

Camera* RenderSystem::ActiveCamera() const {
    // The chosen camera counts only while it is registered here. The choice itself is kept, so the
    // camera takes over again once it registers anew.
    if (Camera* chosen = _explicitCamera.Get(); chosen && chosen->_renderSystem == this) return chosen;
    Camera* best = nullptr;
    for (Camera* camera : _cameras) {
        // Strictly greater, so of equal depths the camera registered first wins.
        if (!best || camera->Depth > best->Depth) best = camera;
    }
    return best;
}

std::optional<CameraView> RenderSystem::CurrentView() const {
    const Camera* camera = ActiveCamera();
    if (!camera) return std::nullopt;
    CameraView view = camera->BuildView(Aspect());
    if (!_cameraOverride) return view;
    const CameraOverride& change = *_cameraOverride;
    if (change.Position) view.Position = *change.Position;
    if (change.Rotation) view.Rotation = glm::normalize(*change.Rotation);
    if (change.FieldOfView) view.FieldOfView = *change.FieldOfView;
    if (change.OrthographicSize) view.OrthographicSize = *change.OrthographicSize;
    if (change.Orthographic) view.Projection = *change.Orthographic ? ProjectionMode::Orthographic : ProjectionMode::Perspective;
    // Shake comes after the overrides and follows the camera's own axes: turned 90 degrees about
    // Y, a shake of (1, 0, 0) moves it by (0, 0, -1). The position moves before the rotation is
    // shaken, so the tilt does not bend the offset.
    view.Position += view.Rotation * change.ShakePosition;
    view.Rotation = view.Rotation * glm::quat(glm::radians(change.ShakeRotationDegrees));
    return view;
}

std::optional<glm::vec3> RenderSystem::WorldToScreenPoint(const glm::vec3& world) const {
    const auto view = CurrentView();
    if (!view) return std::nullopt;
    return view->WorldToScreenPoint(world, ScreenSize());
}

std::optional<Ray> RenderSystem::ScreenPointToRay(glm::vec2 screenPoint) const {
    const auto view = CurrentView();
    if (!view) return std::nullopt;
    return view->ScreenPointToRay(screenPoint, ScreenSize());
}

Light* RenderSystem::MainLight() const {
    Light* best = nullptr;
    for (Light* light : _lights) {
        // Brightness is intensity times luminance: a blue light of intensity 5 scores 0.361 and
        // loses to a white one of intensity 1. On a tie the light registered first stays.
        if (!best || light->Intensity * Luminance(light->Colour) > best->Intensity * Luminance(best->Colour)) best = light;
    }
    return best;
}

void RenderSystem::OnRender(World&) {
    if (!_drawing) return;
    _frame.Clear();
    _frame.ViewportSize = _viewport;
    _frame.UiScale = _uiScale;
    _frame.Settings = _settings;
    if (auto view = CurrentView()) {
        _frame.HasCamera = true;
        _frame.Camera = *view;
    }
    // The light goes first, because GatherBlobShadows reads the light data it writes to the frame.
    GatherLight();
    GatherMeshes();
    GatherParticles();
    GatherBlobShadows();
    // A provider that returns null means no UI this frame; the plain list does not step in.
    _frame.Ui = _uiProvider ? _uiProvider() : _uiList;
    _backend->Render(_frame);
}

void RenderSystem::GatherLight() {
    const Light* light = MainLight();
    if (!light) return;
    _frame.HasLight = true;
    _frame.Light.Direction = glm::normalize(light->Direction());
    _frame.Light.Colour = light->Colour;
    _frame.Light.Intensity = light->Intensity;
    _frame.Light.CastShadows = light->CastShadows;
    // Also bounds the opacity of the blob shadows, which is this strength times a factor of at
    // most 1.
    _frame.Light.ShadowStrength = std::clamp(light->ShadowStrength, 0.0f, 1.0f);
}

void RenderSystem::GatherMeshes() {
    _frame.Meshes.reserve(_renderers.size());
    for (const MeshRenderer* renderer : _renderers) {
        const Mesh* mesh = renderer->ResolvedMesh();
        if (!renderer->Visible() || !mesh || mesh->Indices().empty()) continue;
        _frame.Meshes.push_back({mesh, renderer->GetTransform().LocalToWorld() * renderer->ShapeMatrix(),
                                 renderer->CurrentColour(), renderer->CastShadows()});
    }
}

void RenderSystem::GatherParticles() {
    for (const ParticleSystem* system : _particleSystems) {
        if (system->ParticleCount() == 0) continue;
        // Points at the system's own list instead of copying it, so that list must stay unchanged
        // until Render returns.
        _frame.Particles.push_back({system->Settings.RenderMode, &system->Particles()});
    }
}

void RenderSystem::GatherBlobShadows() {
    if (_settings.Quality != RenderQuality::Low || !_settings.Shadows || !_frame.HasLight || !_frame.Light.CastShadows) return;
    // Light from straight down at the flattest, so a low sun does not throw a blob across the map.
    glm::vec3 light = _frame.Light.Direction;
    // Also keeps the division below away from zero. With a unit direction the blob lands at most
    // twice its height to the side.
    light.y = std::min(light.y, -0.5f);
    constexpr float kFadeHeight = 3.0f;  // world units above the ground where a blob is faintest
    for (const BlobShadow* blob : _blobs) {
        const glm::vec3 position = blob->GetTransform().Position();
        const float height = std::max(position.y - _settings.GroundHeight, 0.0f);
        // Gives 1 on the ground, 0.5 at a height of 1.5 and 0.25 from 2.25 upwards, where the blob
        // has 0.625 of its full width and a quarter of its opacity.
        const float nearness = 1.0f - std::min(height / kFadeHeight, 0.75f);
        // Follows the light down to the ground: from height 1.2 along (0.8, -0.6, 0) the factor is
        // 2 and the blob shifts by 1.6 in x.
        const glm::vec3 centre = position + light * (height / -light.y);
        _frame.Blobs.push_back({{centre.x, _settings.GroundHeight, centre.z},
                                2.0f * blob->Radius * (0.5f + 0.5f * nearness),
                                _frame.Light.ShadowStrength * nearness});
    }
}

template <typename T>
void RenderSystem::Add(std::vector<T*>& list, T& component) {
    if (component._renderSystem == this) return;
    // Leaves the old system while the pointer still names it. Unregister clears that pointer, so
    // the new one must be set afterwards.
    if (component._renderSystem) component._renderSystem->Unregister(component);
    list.push_back(&component);
    component._renderSystem = this;
}

template <typename T>
void RenderSystem::Remove(std::vector<T*>& list, T& component) {
    // A component listed elsewhere or nowhere is left alone, so a second Unregister does nothing.
    if (component._renderSystem != this) return;
    std::erase(list, &component);
    component._renderSystem = nullptr;
}

void RenderSystem::Register(MeshRenderer& renderer) { Add(_renderers, renderer); }
void RenderSystem::Unregister(MeshRenderer& renderer) { Remove(_renderers, renderer); }
void RenderSystem::Register(ParticleSystem& system) { Add(_particleSystems, system); }
void RenderSystem::Unregister(ParticleSystem& system) { Remove(_particleSystems, system); }
void RenderSystem::Register(Camera& camera) { Add(_cameras, camera); }
void RenderSystem::Unregister(Camera& camera) { Remove(_cameras, camera); }
void RenderSystem::Register(Light& light) { Add(_lights, light); }
void RenderSystem::Unregister(Light& light) { Remove(_lights, light); }
void RenderSystem::Register(BlobShadow& blob) { Add(_blobs, blob); }
void RenderSystem::Unregister(BlobShadow& blob) { Remove(_blobs, blob); }

// Add skips components that have already registered themselves here, so repeating this call
// creates no duplicates.
void RenderSystem::RegisterExisting(World& world) {
    for (MeshRenderer* renderer : world.FindAllOfType<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled()) Register(*renderer);
    }
    for (ParticleSystem* system : world.FindAllOfType<ParticleSystem>()) {
        if (system->IsActiveAndEnabled()) Register(*system);
    }
    for (Camera* camera : world.FindAllOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) Register(*camera);
    }
    for (Light* light : world.FindAllOfType<Light>()) {
        if (light->IsActiveAndEnabled()) Register(*light);
    }
    for (BlobShadow* blob : world.FindAllOfType<BlobShadow>()) {
        if (blob->IsActiveAndEnabled()) Register(*blob);
    }
}

}  // namespace engine
