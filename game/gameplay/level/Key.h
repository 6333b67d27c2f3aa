#pragma once

#include "game/gameplay/level/CollectedObject.h"

namespace game {

// A chest key: adds one key towards the chest mini-game and pays no currency.
class Key : public CollectedObject {
public:
    Key() { SetCurrencyType(CurrencyType::IAP); }

    static constexpr const char* kPoolName = "KeyPrefabs";

protected:
    void SetPoolName() override { poolName = kPoolName; }
};

}  // namespace game
