#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

class MetaRoomFurniture;

// The tap target of one piece of furniture: its collider, on while the piece's room is selected,
// names the piece a press and release on it select.
class MetaRoomFurnitureSelectButton : public engine::Component {
public:
    engine::Ref<MetaRoomFurniture> _metaRoomFurniture;

    MetaRoomFurniture* Furniture() const { return _metaRoomFurniture.Get(); }
    engine::Collider* TapCollider() const { return GetComponent<engine::Collider>(); }
};

}  // namespace game
