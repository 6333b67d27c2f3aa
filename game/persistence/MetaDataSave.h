#pragma once

#include "game/persistence/MetaFurnitureState.h"

namespace game {

// The saved build state of one piece of meta-room furniture.
struct MetaDataSave {
    MetaDataSave() = default;
    MetaDataSave(int metaFurnitureId, MetaFurnitureState metaFurnitureState)
        : MetaFurnitureId(metaFurnitureId), _metaFurnitureState(metaFurnitureState) {}

    void SetMetaFurnitureState(MetaFurnitureState state) { _metaFurnitureState = state; }

    // The piece's id in the meta configuration.
    int MetaFurnitureId = 0;
    // Public despite the underscore: the name is the key in the save file.
    MetaFurnitureState _metaFurnitureState = MetaFurnitureState::NotBuilt;

    friend bool operator==(const MetaDataSave&, const MetaDataSave&) = default;
};

}  // namespace game
