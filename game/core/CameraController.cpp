/*
 * Picks which virtual camera is live by giving one of them the active priority, and adds shake,
 * zoom and slow motion on top. OnCreated builds the cameras and the brain, which asks BlendSeconds
 * how long a change between two of them takes. Each CameraType owns a slot in _cameras, and the
 * gameplay slot can be refilled with a test variant, so the effects look their camera up by type
 * when they need it. The zoom and slow-motion flags let OnDisabled and OnDestroyed undo a change
 * to the lens or the clock that is still running.
 */
#include "game/core/CameraController.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/base/EventManager.h"
#include "game/core/camera/CameraBrain.h"
#include "game/core/camera/GameplayFraming.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/services/config/RemoteConfigs.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr const char* kMainCameraTag = "MainCamera";

// The position in this list is the CameraType value, which also indexes _cameras and the settings,
// so all of them must keep the same order.
constexpr std::array<const char*, 6> kCameraNames = {"MainMenuVC", "GameplayVC", "MetaVC", "ShopVC",
                                                     "LevelCompleteVC", "LevelFailVC"};

}  // namespace

CameraController::CameraController() = default;
CameraController::~CameraController() = default;

size_t CameraController::IndexOf(CameraType cameraType) {
    const auto value = static_cast<int32_t>(cameraType);
    // Throws for a value outside 0 to 5, whereas GetCameraByType returns null and SetCameraByType
    // logs a warning.
    if (value < 0 || value >= static_cast<int32_t>(kCameraNames.size())) throw std::invalid_argument("cameraType");
    return static_cast<size_t>(value);
}

void CameraController::OnCreated() {
    // Settings supplied earlier are kept; the defaults are loaded only when there are none.
    if (!_hasSettings) _settings = CameraSettings::LoadDefault();
    _zoomDuration = _settings.ZoomDuration;
    _zoomSpeed = _settings.ZoomSpeed;
    _zoomFieldOfView = _settings.ZoomFieldOfView;
    _zoomCooldown = _settings.ZoomCooldown;

    _brain = std::make_unique<CameraBrain>(GetWorld());
    _brain->SetBlendTime([this](const VirtualCamera* from, const VirtualCamera& to) { return BlendSeconds(from, to); });
    GetWorld().AddSystem(*_brain);
    TakeMainCamera();
    BuildCameras();
    // Needs the variants made by BuildCameras, and must come before the lens is read below, so
    // that the zoom returns to the chosen camera's field of view.
    ChooseGameplayCamera(RemoteConfigs::CameraABTest());
    _originFieldOfView = GetCameraByType(CameraType::Gameplay)->FieldOfView;
    SubscribeToResetEvent();
}

void CameraController::TakeMainCamera() {
    engine::Camera* camera = nullptr;
    for (engine::Camera* candidate : GetWorld().FindAllOfType<engine::Camera>(true)) {
        if (candidate->GetEntity().Tag() == kMainCameraTag) {
            camera = candidate;
            break;
        }
    }
    // With no tagged camera in the world, one is made under this entity and tagged, so a later
    // search can find it.
    if (!camera) {
        engine::Entity& entity = GetScene().CreateEntity("MainCamera", &GetTransform());
        entity.SetTag(kMainCameraTag);
        camera = &entity.AddComponent<engine::Camera>();
    }
    camera->NearClip = _settings.NearClip;
    camera->FarClip = _settings.FarClip;
    camera->SetOrthographic(false);
    _mainCamera = camera;
    if (auto* render = GetWorld().FindSystem<engine::RenderSystem>()) render->SetActiveCamera(camera);
}

VirtualCamera& CameraController::MakeCamera(const char* name, const VirtualCameraSettings& settings) {
    engine::Entity& entity = GetScene().CreateEntity(name, &GetTransform());
    // Position comes first because the look direction is worked out from where the entity stands.
    entity.GetTransform().SetPosition(settings.Position);
    entity.GetTransform().LookAt(settings.LookAt);
    auto& camera = entity.AddComponent<VirtualCamera>();
    camera.FieldOfView = settings.FieldOfView;
    camera.OrthographicSize = settings.OrthographicSize;
    // Targets stand where the hero does, at the origin, so the offsets are the pose itself.
    camera.FollowOffset = settings.Position;
    camera.LookAtOffset = settings.LookAt;
    camera.FollowDamping = settings.FollowDamping;
    camera.Noise = _settings.Noise;
    camera.SetPriority(kInactivePriority);
    return camera;
}

engine::Entity& CameraController::MakeExtraCamera(const char* name) {
    engine::Entity& entity = GetScene().CreateEntity(name, &GetTransform());
    entity.AddComponent<engine::Camera>();
    // Stays off until EnterExtras switches it on for the shop or meta view.
    entity.SetActive(false);
    return entity;
}

void CameraController::BuildCameras() {
    for (size_t i = 0; i < _cameras.size(); ++i) {
        _cameras[i] = &MakeCamera(kCameraNames[i], _settings.Cameras[i]);
    }
    _cameraABTest1 = &MakeCamera("GameplayABTest1VC", _settings.GameplayABTest1);
    _cameraABTest2 = &MakeCamera("GameplayABTest2VC", _settings.GameplayABTest2);
    // The variants need the same framing as the standard gameplay camera, since either can take
    // over its slot.
    for (VirtualCamera* gameplay : {_cameras[IndexOf(CameraType::Gameplay)].Get(), _cameraABTest1.Get(), _cameraABTest2.Get()}) {
        gameplay->GetEntity().AddComponent<GameplayFraming>().Settings = _settings.Framing;
    }
    // MakeCamera gave them the inactive priority; a camera that fills no slot has the unused one
    // instead.
    _cameraABTest1->SetPriority(kUnusedPriority);
    _cameraABTest2->SetPriority(kUnusedPriority);
    _shopCamera = &MakeExtraCamera("ShopCamera");
    _metaCamera = &MakeExtraCamera("MetaCamera");
    _cameras[IndexOf(_currentCameraType)]->SetPriority(kActivePriority);
}

void CameraController::ChooseGameplayCamera(int remoteSetting) {
    VirtualCamera* chosen = nullptr;
    switch (remoteSetting) {
        // Setting 1 picks the second variant, while 0, 2 and 3 pick the first; other values keep
        // the standard gameplay camera.
        case 1: chosen = CameraABTest2(); break;
        case 0:
        case 2:
        case 3: chosen = CameraABTest1(); break;
        default: return;
    }
    if (chosen) SetCameraByType(CameraType::Gameplay, *chosen);
}

void CameraController::OnFrame() {
    if (_shakeTimer <= 0.0f) return;
    _shakeTimer -= GetTime().DeltaTime();
    // Reached once per shake, on the frame the timer runs out: with 0.01 s left and a 0.02 s frame
    // it drops to -0.01 and the noise is cleared. Later frames return at the top.
    if (_shakeTimer <= 0.0f) {
        if (VirtualCamera* gameplay = GetCameraByType(CameraType::Gameplay)) gameplay->NoiseAmplitude = 0.0f;
    }
}

void CameraController::SetCameraActive(CameraType cameraType) {
    // Checked before anything changes, so an invalid type throws and leaves the current camera as
    // it was.
    const size_t active = IndexOf(cameraType);
    for (size_t i = 0; i < _cameras.size(); ++i) {
        if (VirtualCamera* camera = _cameras[i].Get()) camera->SetPriority(i == active ? kActivePriority : kInactivePriority);
    }
    // The old view's extras go off before the new ones come on. In the other order, choosing the
    // current shop or meta view again would end with its extras off.
    LeaveExtras(_currentCameraType);
    EnterExtras(cameraType);
    _currentCameraType = cameraType;
}

void CameraController::LeaveExtras(CameraType cameraType) {
    if (cameraType == CameraType::Meta) {
        if (engine::Camera* camera = MainCamera()) camera->SetOrthographic(false);
        if (engine::Entity* meta = MetaCamera()) meta->SetActive(false);
    } else if (cameraType == CameraType::Shop) {
        if (engine::Entity* shop = ShopCamera()) shop->SetActive(false);
    }
}

void CameraController::EnterExtras(CameraType cameraType) {
    if (cameraType == CameraType::Meta) {
        if (engine::Camera* camera = MainCamera()) camera->SetOrthographic(true);
        if (engine::Entity* meta = MetaCamera()) meta->SetActive(true);
    } else if (cameraType == CameraType::Shop) {
        if (engine::Entity* shop = ShopCamera()) shop->SetActive(true);
    }
}

void CameraController::SetCameraTarget(CameraType cameraType, engine::Entity* follow, engine::Entity* lookAt) {
    std::vector<VirtualCamera*> cameras{GetCameraByType(cameraType)};
    // The variants get the targets too, so whichever one takes the gameplay slot already follows
    // the hero.
    if (cameraType == CameraType::Gameplay) {
        cameras.push_back(CameraABTest1());
        cameras.push_back(CameraABTest2());
    }
    for (VirtualCamera* camera : cameras) {
        if (!camera) continue;
        // A null target leaves the one set before, so follow and look-at can be changed
        // separately.
        if (follow) camera->SetFollow(follow);
        if (lookAt) camera->SetLookAt(lookAt);
    }
}

VirtualCamera* CameraController::GetCameraByType(CameraType cameraType) const {
    const auto value = static_cast<int32_t>(cameraType);
    if (value < 0 || value >= static_cast<int32_t>(_cameras.size())) return nullptr;
    return _cameras[static_cast<size_t>(value)].Get();
}

void CameraController::SetCameraByType(CameraType cameraType, VirtualCamera& camera) {
    const auto value = static_cast<int32_t>(cameraType);
    if (value < 0 || value >= static_cast<int32_t>(_cameras.size())) {
        engine::Log::Warning("no camera type {} to replace", value);
        return;
    }
    VirtualCamera* old = _cameras[static_cast<size_t>(value)].Get();
    // Without this return the camera would be given the unused priority below, as old and new are
    // the same object.
    if (old == &camera) return;
    const bool active = cameraType == _currentCameraType;
    // The newcomer inherits the old camera's priority, so replacing a live camera keeps the slot
    // live. An empty slot falls back on whether its type is current.
    camera.SetPriority(old ? old->Priority() : (active ? kActivePriority : kInactivePriority));
    if (old) {
        old->SetPriority(kUnusedPriority);
        // OnFrame clears the noise only on the camera now in the gameplay slot, so a shake in
        // progress must be ended here on the one leaving it.
        old->NoiseAmplitude = 0.0f;
    }
    _cameras[static_cast<size_t>(value)] = &camera;
    // A zoom returns the gameplay camera to this lens, not to the one it replaced.
    if (cameraType == CameraType::Gameplay && !_isZoomed) _originFieldOfView = camera.FieldOfView;
}

void CameraController::SetCameraShake(float shakeTimer, float amplitude) {
    if (VirtualCamera* gameplay = GetCameraByType(CameraType::Gameplay)) gameplay->NoiseAmplitude = amplitude;
    // A new shake replaces the time left of a running one; the two don't add up.
    _shakeTimer = shakeTimer;
}

void CameraController::StartCameraZoom() {
    if (!_isZoomEnable) return;
    // Closed here and opened again after the cooldown at the end of ZoomRoutine, so calls during a
    // zoom or its cooldown do nothing.
    _isZoomEnable = false;
    _isZoomed = true;
    _zoomSequence = StartSequence(ZoomRoutine());
    _slowMotionSequence = StartSequence(SlowMotionRoutine());
}

engine::Sequence CameraController::ZoomRoutine() {
    // Timed on the real clock, because SlowMotionRoutine changes the time scale while this runs.
    const double start = GetTime().RealTime();
    const float half = _zoomDuration / 2.0f;
    for (double elapsed = 0.0; elapsed < half; elapsed = GetTime().RealTime() - start) {
        if (VirtualCamera* gameplay = GetCameraByType(CameraType::Gameplay)) {
            // The target moves in a straight line from the origin lens to the zoom lens. With 60
            // to 40 over a half of 0.5 s, at 0.25 s it is 60 + 20 * (0.25 / -0.5) = 50.
            const float target =
                _originFieldOfView + (_originFieldOfView - _zoomFieldOfView) * (static_cast<float>(elapsed) / -half);
            // The share of the remaining gap closed this frame: speed 5 and a 0.02 s frame close a
            // tenth. The clamp keeps a long frame from overshooting the target.
            const float approach = std::clamp(_zoomSpeed * GetTime().UnscaledDeltaTime(), 0.0f, 1.0f);
            gameplay->FieldOfView = glm::mix(gameplay->FieldOfView, target, approach);
        }
        co_await engine::NextFrame();
    }
    // The second half holds the lens, so the zoom and the slow motion both last _zoomDuration of
    // real time.
    co_await engine::WaitRealtime(half);
    ResetZoom();
    co_await engine::Wait(_zoomCooldown);
    _isZoomEnable = true;
}

engine::Sequence CameraController::SlowMotionRoutine() {
    engine::Time& time = GetWorld().GetTime();
    _isSlowMotion = true;
    time.SetTimeScale(kSlowMotionTimeScale);
    // The physics step shrinks with the time scale, so the number of steps per real second stays
    // the same and slowed motion doesn't turn jerky.
    time.SetFixedDeltaTime(kSlowMotionTimeScale * kPhysicsStepSeconds);
    co_await engine::WaitRealtime(_zoomDuration);
    EndSlowMotion();
}

void CameraController::EndSlowMotion() {
    // Makes repeated calls harmless: the routine's end, OnDisabled and OnDestroyed can each call
    // this, and only the first after a start restores the clock.
    if (!_isSlowMotion) return;
    _isSlowMotion = false;
    engine::Time& time = GetWorld().GetTime();
    time.SetFixedDeltaTime(kPhysicsStepSeconds);
    time.SetTimeScale(1.0f);
}

void CameraController::ResetZoom() {
    if (VirtualCamera* gameplay = GetCameraByType(CameraType::Gameplay)) gameplay->FieldOfView = _originFieldOfView;
    _isZoomed = false;
}

void CameraController::Reset() {
    if (VirtualCamera* gameplay = GetCameraByType(CameraType::Gameplay)) gameplay->SetPriority(kInactivePriority);
    if (VirtualCamera* mainMenu = GetCameraByType(CameraType::MainMenu)) mainMenu->SetPriority(kActivePriority);
}

void CameraController::SubscribeToResetEvent() {
    EventManager::Subscribe(EventName::Reset, this, &CameraController::Reset);
}

float CameraController::BlendSeconds(const VirtualCamera* from, const VirtualCamera& to) const {
    // With no camera to blend from, the first view appears at once.
    if (!from) return 0.0f;
    const auto fromType = TypeOf(from);
    const auto toType = TypeOf(&to);
    // A camera outside the slots, such as a gameplay camera just replaced by a variant, has no
    // type and gets the default time.
    if (!fromType || !toType) return _settings.DefaultBlendSeconds;
    return _settings.BlendSeconds(*fromType, *toType);
}

std::optional<CameraType> CameraController::TypeOf(const VirtualCamera* camera) const {
    for (size_t i = 0; i < _cameras.size(); ++i) {
        if (_cameras[i].Get() == camera) return static_cast<CameraType>(i);
    }
    return std::nullopt;
}

void CameraController::OnDisabled() {
    // Stopped with the entity, the zoom and the slow motion must not leave the game slowed down or
    // the zoom locked out.
    EndSlowMotion();
    // Restores the lens only during a zoom, since ResetZoom would otherwise overwrite the field of
    // view for no reason.
    if (_isZoomed) ResetZoom();
    _isZoomEnable = true;
}

void CameraController::OnDestroyed() {
    EndSlowMotion();
    EventManager::Unsubscribe(EventName::Reset, this, &CameraController::Reset);
    // The world was given a reference to the brain, and the brain's blend callback captures this,
    // so it is taken out before the controller goes away.
    if (_brain) GetWorld().RemoveSystem(*_brain);
    if (auto* render = GetWorld().FindSystem<engine::RenderSystem>()) render->ClearCameraOverride();
}

}  // namespace game
