/*
 * Moves the view between the whole house and one room by moving a target entity, which the meta
 * virtual camera follows, and by changing that camera's orthographic size. ResetView, ZoomToRoom
 * and ZoomOut differ only in the position, size and seconds they hand to MoveView, which either
 * jumps or tweens to them. The target's position at creation is kept as the way back to the whole
 * house. The two point conversions share CurrentView and give no result without a render system
 * and a UI system.
 */
#include "game/progression/meta/MetaCameraController.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/core/CameraController.h"
#include "game/core/camera/VirtualCamera.h"

namespace game {

void MetaCameraController::Construct(CameraController& cameraController) { _cameraController = &cameraController; }

// Has to run before the first zoom moves the target; without a target, home stays at the origin.
void MetaCameraController::OnCreated() {
    if (engine::Entity* target = _viewTarget.Get()) _homePosition = target->GetTransform().Position();
}

void MetaCameraController::OnStart() {
    engine::Entity* target = _viewTarget.Get();
    if (target && _cameraController) _cameraController->SetCameraTarget(CameraType::Meta, target, target);
    ResetView();
}

VirtualCamera* MetaCameraController::MetaCamera() const {
    return _cameraController ? _cameraController->MetaCameraVc() : nullptr;
}

void MetaCameraController::ResetView() { MoveView(_homePosition, _houseViewSize, 0.0f); }

void MetaCameraController::ZoomToRoom(const glm::vec3& worldTarget) { MoveView(worldTarget, _roomViewSize, _zoomSeconds); }

void MetaCameraController::ZoomOut() { MoveView(_homePosition, _houseViewSize, _zoomSeconds); }

float MetaCameraController::ViewSize() const {
    const VirtualCamera* camera = MetaCamera();
    return camera ? camera->OrthographicSize : _houseViewSize;
}

glm::vec3 MetaCameraController::TargetPosition() const {
    const engine::Entity* target = _viewTarget.Get();
    return target ? target->GetTransform().Position() : _homePosition;
}

// The exact comparison works because callers pass the size fields unchanged. If both fields held
// 4.0, a zoom to a room would still count as not zoomed in.
void MetaCameraController::MoveView(const glm::vec3& target, float viewSize, float seconds) {
    _zoomedIn = viewSize != _houseViewSize;
    engine::Tweens::KillAll(*this);
    VirtualCamera* camera = MetaCamera();
    engine::Entity* follow = _viewTarget.Get();
    if (seconds <= 0.0f) {
        if (camera) camera->OrthographicSize = viewSize;
        if (follow) follow->GetTransform().SetPosition(target);
        return;
    }
    if (follow) {
        engine::Tweens::KillAll(*follow);
        engine::Tweens::DoMove(follow->GetTransform(), target, seconds).SetEase(engine::Ease::InOutQuad).SetUpdate(true);
    }
    if (!camera) return;
    // The callbacks hold a Ref instead of the raw pointer, so they can tell when the camera is
    // gone.
    engine::Ref<VirtualCamera> lens(*camera);
    engine::Tweens::To<float>([lens] { return lens ? lens->OrthographicSize : 0.0f; },
                              [lens](const float& size) {
                                  if (lens) lens->OrthographicSize = size;
                              },
                              viewSize, seconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetUpdate(true)
        .SetTarget(*this);
}

std::optional<engine::CameraView> MetaCameraController::CurrentView(glm::vec2& screenSize) const {
    const auto* render = GetWorld().FindSystem<engine::RenderSystem>();
    const auto* ui = GetWorld().FindSystem<engine::UiSystem>();
    if (!render || !ui) return std::nullopt;
    // The UI's screen is the window's in window pixels, headless runs included.
    screenSize = ui->ScreenSize();
    return render->CurrentView();
}

std::optional<engine::Ray> MetaCameraController::ScreenPointToRay(const glm::vec2& pixel) const {
    glm::vec2 screen(0.0f);
    const std::optional<engine::CameraView> view = CurrentView(screen);
    if (!view) return std::nullopt;
    return view->ScreenPointToRay(pixel, screen);
}

std::optional<glm::vec2> MetaCameraController::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec2 screen(0.0f);
    const std::optional<engine::CameraView> view = CurrentView(screen);
    if (!view) return std::nullopt;
    const glm::vec3 point = view->WorldToScreenPoint(world, screen);
    // A depth of zero or less is at or behind the camera, where x and y mark no visible place.
    if (point.z <= 0.0f) return std::nullopt;
    return glm::vec2(point);
}

}  // namespace game
