#pragma once

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/CameraOverride.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiDrawList.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class BlobShadow;
class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// Gathers what the world shows each frame and hands it to the backend: the mesh renderers, the
// particle systems, the brightest light and the active camera, which register themselves while
// enabled, and the UI layer's draw list. Add it to the world before the scene's components are
// enabled, or call RegisterExisting once.
class RenderSystem : public WorldSystem {
public:
    using UiProvider = std::function<const UiDrawList*()>;

    explicit RenderSystem(IRenderBackend& backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    IRenderBackend& Backend() const { return *_backend; }
    RenderSettings& Settings() { return _settings; }
    const RenderSettings& Settings() const { return _settings; }

    // The drawable size in pixels and how many of them make one window pixel (high-density screens).
    void SetViewport(glm::ivec2 drawableSize, float uiScale = 1.0f);
    glm::ivec2 ViewportSize() const { return _viewport; }
    // The window's size in window pixels, the space of the UI and of screen points.
    glm::vec2 ScreenSize() const;

    // The UI drawn over the scene: the provider, when set, is asked each frame; else the list given.
    void SetUiDrawList(const UiDrawList* list) { _uiList = list; }
    void SetUiProvider(UiProvider provider) { _uiProvider = std::move(provider); }

    // An explicit choice wins while that camera is enabled; nullptr returns to the highest Depth.
    void SetActiveCamera(Camera* camera);
    Camera* ActiveCamera() const;
    void SetCameraOverride(const CameraOverride& cameraOverride) { _cameraOverride = cameraOverride; }
    void ClearCameraOverride() { _cameraOverride.reset(); }
    const std::optional<CameraOverride>& GetCameraOverride() const { return _cameraOverride; }
    // The active camera's view as the next frame draws it, override and shake included.
    std::optional<CameraView> CurrentView() const;
    // In window pixels; nothing without an active camera.
    std::optional<glm::vec3> WorldToScreenPoint(const glm::vec3& world) const;
    std::optional<Ray> ScreenPointToRay(glm::vec2 screenPoint) const;

    Light* MainLight() const;

    bool SaveScreenshot(const std::filesystem::path& path) { return _backend->SaveScreenshot(path); }
    const RenderFrame& LastFrame() const { return _frame; }
    // A run that shows nothing (headless) gathers no frames: the renderers, cameras and screen
    // points still work, only OnRender does nothing.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool IsDrawing() const { return _drawing; }

    void OnRender(World& world) override;

    // Called by the components as they are enabled and disabled.
    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);
    void Register(BlobShadow& blob);
    void Unregister(BlobShadow& blob);
    // Registers the enabled components of a world whose scenes were built before this system was added.
    void RegisterExisting(World& world);

    size_t RendererCount() const { return _renderers.size(); }
    size_t ParticleSystemCount() const { return _particleSystems.size(); }
    size_t CameraCount() const { return _cameras.size(); }
    size_t LightCount() const { return _lights.size(); }

private:
    template <typename T>
    void Add(std::vector<T*>& list, T& component);
    template <typename T>
    void Remove(std::vector<T*>& list, T& component);
    float Aspect() const;
    void GatherMeshes();
    void GatherParticles();
    void GatherLight();
    void GatherBlobShadows();

    IRenderBackend* _backend;
    RenderSettings _settings;
    glm::ivec2 _viewport{0};
    float _uiScale = 1.0f;
    const UiDrawList* _uiList = nullptr;
    UiProvider _uiProvider;
    Ref<Camera> _explicitCamera;
    std::optional<CameraOverride> _cameraOverride;
    std::vector<MeshRenderer*> _renderers;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<BlobShadow*> _blobs;
    RenderFrame _frame;
    bool _drawing = true;
};

}  // namespace engine
