#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/purchase/InAppProductIds.h"

#include <string>

namespace game {

class GameSaveManager;

// Grants what the store's products give. Every product removes the ads; the coin pack adds coins
// and all skins unlocks every skin. A transaction is granted once: its id is saved in the same
// write as the coins, so a transaction delivered again (a restart before the store was answered,
// or a restore) only sets the owned flags again.
class InAppPurchaseService : public engine::Component {
public:
    static constexpr double kDailyCoins = 100000.0;

    void Construct(GameSaveManager& gameSaveManager);

    // Grants a product bought outside any store transaction (no id to keep).
    void ProcessPurchase(const std::string& productId);
    // Grants a store transaction once: one granted before only sets its flags again. False for a
    // product id that is not ours, or when the grant could not be kept on disk (the store then
    // delivers it again).
    bool ProcessPurchase(const std::string& productId, const std::string& transactionId);

    static bool IsOwned(InAppProductIds id);

private:
    void SetOwned(InAppProductIds id);
    void Granted(InAppProductIds id);

    engine::Ref<GameSaveManager> _gameSaveManager;
};

}  // namespace game
