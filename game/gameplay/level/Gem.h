#pragma once

#include "game/gameplay/level/CollectedObject.h"

namespace game {

// A hard-currency pickup: pays its amount of blocks.
class Gem : public CollectedObject {
public:
    Gem() { SetCurrencyType(CurrencyType::Hard); }

    static constexpr const char* kPoolName = "GemPrefabs";

protected:
    void SetPoolName() override { poolName = kPoolName; }
};

}  // namespace game
