#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <vector>

namespace game {

class VirtualCamera;

// Where the gameplay camera may put what it frames, and how far it may move for it.
struct FramingSettings {
    // Margins of the screen kept clear (the HUD above, the rage button below), as fractions of its
    // width (left, right) and height (top, bottom).
    float SafeLeft = 0.06f;
    float SafeRight = 0.06f;
    float SafeTop = 0.22f;
    float SafeBottom = 0.2f;
    // Along the view, from the hero's hip: the closest (the hero's size in a close fight) and the
    // farthest the camera goes back, world units.
    float MinDistance = 8.0f;
    float MaxDistance = 40.0f;
    // About two thirds of a change of framing is made in this many scaled seconds.
    float Seconds = 0.45f;
};

// Places the gameplay camera so the hero and every living enemy stand inside the safe area: it
// keeps the camera's direction (its pose in the rig) and its lens, and moves it along the view
// and across it, as close as the spread of the fight allows. It widens smoothly as enemies spread
// and tightens as they die. On the virtual camera's entity; the camera's follow target (the
// hero) is the anchor, and the framing writes the camera's follow and look-at offsets.
class GameplayFraming : public engine::Component {
public:
    FramingSettings Settings;

    void OnCreated() override;
    void OnFrame() override;

    // The camera position that puts every point inside the safe area of a view with this rotation,
    // vertical field of view (degrees) and aspect (width over height), as near to the anchor along
    // the view as the settings allow. Nothing without points.
    static std::optional<glm::vec3> Solve(const std::vector<glm::vec3>& points, const glm::vec3& anchor,
                                          const glm::quat& rotation, float fieldOfView, float aspect,
                                          const FramingSettings& settings);

private:
    float Aspect() const;

    engine::Ref<VirtualCamera> _camera;
    float _fieldOfView = 60.0f;
    std::optional<glm::vec3> _offset;  // camera position from the anchor, smoothed
    float _depth = 0.0f;  // from the camera to the anchor along the view, smoothed
    std::vector<glm::vec3> _points;
};

}  // namespace game
