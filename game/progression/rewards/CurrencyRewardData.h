#pragma once

#include "game/persistence/CurrencyType.h"
#include "game/progression/rewards/GameRewardType.h"
#include "game/progression/rewards/RewardData.h"

#include <string>

namespace game {

// An amount of one currency, with the picture shown for it.
class CurrencyRewardData : public RewardData {
public:
    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
    double Amount = 0.0;
    std::string Icon;  // sprite key

    GameRewardType RewardType() const { return _gameRewardType; }

private:
    GameRewardType _gameRewardType = GameRewardType::Currency;
};

}  // namespace game
