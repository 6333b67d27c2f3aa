#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "game/progression/meta/MetaRoomFurniture.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Collider;
}

namespace game {

// One room of the meta house: its furniture, the padlock shown while it is locked, the point the
// camera looks at when it is selected, and the collider a tap on the closed room hits. Selected,
// the room and everything in it are on the "MetaSelectedRoom" layer and its pieces' select
// buttons are out; closed, it is back on "Default" and takes taps as a whole.
class MetaRoom : public engine::Component {
public:
    // Set by the builder before the room is created; rooms are numbered 0, 1, 2, ...
    int _id = 0;
    std::vector<engine::Ref<MetaRoomFurniture>> _metaRoomFurniture;
    engine::Ref<engine::Entity> _lockedIndicator;
    glm::vec3 _cameraTargetPosition{0.0f};  // world position
    engine::Ref<engine::Collider> _collider;

    int Id() const { return _id; }
    std::vector<MetaRoomFurniture*> Furniture() const;
    glm::vec3 CameraTargetPosition() const { return _cameraTargetPosition; }
    engine::Collider* TapCollider() const { return _collider.Get(); }
    bool IsSelected() const { return _selected; }

    bool HasBuiltFurniture() const;
    int NotBuiltCount() const;
    void SetLocked(bool locked);
    bool IsLockedIndicatorShown() const;

    void Select();
    void Deselect();

private:
    void SetLayerInChildren(int layer);

    bool _selected = false;
};

}  // namespace game
