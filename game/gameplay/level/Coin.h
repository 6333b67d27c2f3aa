#pragma once

#include "game/gameplay/level/CollectedObject.h"

namespace game {

// A soft-currency pickup: pays its amount of coins.
class Coin : public CollectedObject {
public:
    Coin() { SetCurrencyType(CurrencyType::Soft); }

    static constexpr const char* kPoolName = "CoinPrefabs";

protected:
    void SetPoolName() override { poolName = kPoolName; }
};

}  // namespace game
