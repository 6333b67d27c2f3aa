#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/render/CameraView.h"

#include <glm/glm.hpp>

#include <optional>

namespace game {

class CameraController;
class VirtualCamera;

// The meta camera's view of the house: the whole house, or one room zoomed in. The meta virtual
// camera follows and looks at a target this controller moves, and takes its orthographic size
// from it; both move on real time, so the view changes as fast while the game is slowed. It also
// turns screen points into rays into the house and back, for the taps on rooms and furniture.
class MetaCameraController : public engine::Component {
public:
    // Set by the builder before the controller is created.
    engine::Ref<engine::Entity> _viewTarget;
    float _houseViewSize = 9.5f;  // half the view's height, world units
    float _roomViewSize = 4.0f;
    float _zoomSeconds = 0.5f;  // real seconds

    void Construct(CameraController& cameraController);
    void OnCreated() override;
    void OnStart() override;

    // The whole house at once, as the meta screen opens.
    void ResetView();
    void ZoomToRoom(const glm::vec3& worldTarget);
    void ZoomOut();
    bool IsZoomedIn() const { return _zoomedIn; }
    float ViewSize() const;
    glm::vec3 TargetPosition() const;

    // In window pixels, by the meta camera as the last frame drew it.
    std::optional<engine::Ray> ScreenPointToRay(const glm::vec2& pixel) const;
    std::optional<glm::vec2> WorldToScreenPoint(const glm::vec3& world) const;

private:
    VirtualCamera* MetaCamera() const;
    void MoveView(const glm::vec3& target, float viewSize, float seconds);
    std::optional<engine::CameraView> CurrentView(glm::vec2& screenSize) const;

    CameraController* _cameraController = nullptr;
    glm::vec3 _homePosition{0.0f};
    bool _zoomedIn = false;
};

}  // namespace game
