#pragma once

#include "game/persistence/SkinState.h"

namespace game {

// The saved lock state of one skin.
struct SkinDataSave {
    SkinDataSave() = default;
    SkinDataSave(int skinID, game::SkinState state) : SkinID(skinID), SkinState(state) {}

    void SetState(game::SkinState state) { SkinState = state; }

    // Matches SkinData::ID.
    int SkinID = 0;
    game::SkinState SkinState = game::SkinState::Lock;

    friend bool operator==(const SkinDataSave&, const SkinDataSave&) = default;
};

}  // namespace game
