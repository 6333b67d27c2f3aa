#pragma once

#include "game/persistence/SkinDataSave.h"
#include "game/persistence/SkinType.h"
#include "game/progression/rewards/GameRewardType.h"
#include "game/progression/rewards/RewardData.h"

namespace game {

// A skin of one kind. Which skin is chosen by the paying feature when it shows the reward (a locked
// one, drawn at random), so only the kind is authored.
class SkinRewardData : public RewardData {
public:
    SkinRewardData() : _gameRewardType(GameRewardType::Skin) {}

    game::SkinType SkinType = game::SkinType::Weapon;

    const game::SkinDataSave& SkinDataSave() const { return _skinDataSave; }
    void SetSkinDataSave(const game::SkinDataSave& skin) { _skinDataSave = skin; }

    GameRewardType RewardType() const { return _gameRewardType; }

private:
    game::SkinDataSave _skinDataSave;
    GameRewardType _gameRewardType;
};

}  // namespace game
