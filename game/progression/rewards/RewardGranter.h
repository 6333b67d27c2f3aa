#pragma once

#include <glm/glm.hpp>

namespace game {

class CurrencyAnimator;
class GameSaveManager;
class RewardData;

// Pays a reward record through the save manager: a currency record is added to the balance (and
// flies to its counter from `fromPixel`), a skin record unlocks and equips the skin it was given.
class RewardGranter {
public:
    // False when the record is of no kind it knows (nothing is paid).
    static bool Grant(const RewardData& reward, GameSaveManager& gameSaveManager, CurrencyAnimator* currencyAnimator,
                      const glm::vec2& fromPixel = glm::vec2(0.0f));
};

}  // namespace game
