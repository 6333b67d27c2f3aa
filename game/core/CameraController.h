#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/base/IResetable.h"
#include "game/core/CameraType.h"
#include "game/core/camera/CameraSettings.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class Camera;
class Entity;
}  // namespace engine

namespace game {

class CameraBrain;
class VirtualCamera;

// Chooses which of six virtual cameras, one per CameraType, drives the main camera: the chosen one
// gets the high priority and all others the low one, and the camera brain blends between them.
// It also shakes the gameplay camera for a while, and zooms it in with slow motion for dramatic
// hits. A remote setting may swap the gameplay camera for one of two alternatives.
//
// When created it takes the scene's main camera (making one when the world has none) and builds
// its virtual cameras from content (CameraSettings) under its own entity; per-level cameras may
// replace them later.
class CameraController : public engine::Component, public IResetable {
public:
    static constexpr int kActivePriority = 10;
    static constexpr int kInactivePriority = 1;
    // The alternative gameplay cameras not chosen, and cameras replaced by per-level ones.
    static constexpr int kUnusedPriority = 0;
    static constexpr float kSlowMotionTimeScale = 0.3f;
    static constexpr float kPhysicsStepSeconds = 0.02f;

    CameraController();
    ~CameraController() override;

    // Before the controller is created: the rig to build instead of the one in content.
    void SetSettings(const CameraSettings& settings) {
        _settings = settings;
        _hasSettings = true;
    }
    const CameraSettings& Settings() const { return _settings; }

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Throws std::invalid_argument naming "cameraType" for a value outside the six.
    void SetCameraActive(CameraType cameraType);
    CameraType ActiveCamera() const { return _currentCameraType; }

    // Each target only when given (not null); for Gameplay the alternative cameras get them too.
    void SetCameraTarget(CameraType cameraType, engine::Entity* follow, engine::Entity* lookAt);
    // Nothing for a value outside the six.
    VirtualCamera* GetCameraByType(CameraType cameraType) const;
    // The new camera takes the old one's priority; the old one drops out.
    void SetCameraByType(CameraType cameraType, VirtualCamera& camera);

    void SetCameraShake(float shakeTimer, float amplitude);
    void StartCameraZoom();
    void ResetZoom();

    void Reset() override;
    void SubscribeToResetEvent() override;

    VirtualCamera* MetaCameraVc() const { return GetCameraByType(CameraType::Meta); }
    bool IsZoomEnable() const { return _isZoomEnable; }
    bool IsZoomed() const { return _isZoomed; }
    const engine::SequenceHandle& ZoomSequence() const { return _zoomSequence; }
    const engine::SequenceHandle& SlowMotionSequence() const { return _slowMotionSequence; }
    float ShakeTimer() const { return _shakeTimer; }
    float OriginFieldOfView() const { return _originFieldOfView; }

    engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    engine::Entity* ShopCamera() const { return _shopCamera.Get(); }
    engine::Entity* MetaCamera() const { return _metaCamera.Get(); }
    VirtualCamera* CameraABTest1() const { return _cameraABTest1.Get(); }
    VirtualCamera* CameraABTest2() const { return _cameraABTest2.Get(); }
    CameraBrain* Brain() const { return _brain.get(); }

private:
    static size_t IndexOf(CameraType cameraType);
    void TakeMainCamera();
    void BuildCameras();
    VirtualCamera& MakeCamera(const char* name, const VirtualCameraSettings& settings);
    engine::Entity& MakeExtraCamera(const char* name);
    void ChooseGameplayCamera(int remoteSetting);
    void LeaveExtras(CameraType cameraType);
    void EnterExtras(CameraType cameraType);
    float BlendSeconds(const VirtualCamera* from, const VirtualCamera& to) const;
    std::optional<CameraType> TypeOf(const VirtualCamera* camera) const;
    void EndSlowMotion();
    engine::Sequence ZoomRoutine();
    engine::Sequence SlowMotionRoutine();

    CameraSettings _settings;
    bool _hasSettings = false;
    std::array<engine::Ref<VirtualCamera>, 6> _cameras;
    engine::Ref<VirtualCamera> _cameraABTest1;
    engine::Ref<VirtualCamera> _cameraABTest2;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Entity> _shopCamera;
    engine::Ref<engine::Entity> _metaCamera;
    CameraType _currentCameraType = CameraType::MainMenu;
    float _originFieldOfView = 60.0f;
    float _zoomDuration = 2.0f;
    float _zoomSpeed = 5.0f;
    float _zoomFieldOfView = 45.0f;
    float _zoomCooldown = 7.5f;
    float _shakeTimer = 0.0f;
    bool _isZoomEnable = true;
    bool _isZoomed = false;
    bool _isSlowMotion = false;
    engine::SequenceHandle _zoomSequence;
    engine::SequenceHandle _slowMotionSequence;
    std::unique_ptr<CameraBrain> _brain;
};

}  // namespace game
