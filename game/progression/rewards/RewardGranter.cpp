/*
 * Pays one reward by finding its concrete class with dynamic_cast: currency goes to the balance, a
 * skin goes to UseSkin, and anything else is logged and refused. A new RewardData subclass needs
 * its own branch here.
 */
#include "game/progression/rewards/RewardGranter.h"

#include "engine/log/Log.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/rewards/CurrencyRewardData.h"
#include "game/progression/rewards/SkinRewardData.h"
#include "game/ui/currency/CurrencyAnimator.h"

namespace game {

bool RewardGranter::Grant(const RewardData& reward, GameSaveManager& gameSaveManager, CurrencyAnimator* currencyAnimator,
                          const glm::vec2& fromPixel) {
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(&reward)) {
        gameSaveManager.AddCurrency(currency->CurrencyType, currency->Amount);
        // The balance is already updated, so the flight is only for show; it is skipped without an
        // animator or for a zero amount.
        if (currencyAnimator && currency->Amount > 0.0) {
            currencyAnimator->AnimateCollected(fromPixel, currency->Amount, currency->CurrencyType);
        }
        return true;
    }
    if (const auto* skin = dynamic_cast<const SkinRewardData*>(&reward)) {
        // Uses whatever skin the record holds, so SetSkinDataSave has to come before the grant.
        gameSaveManager.UseSkin(skin->SkinDataSave().SkinID, skin->SkinType);
        return true;
    }
    engine::Log::Error("a reward record of an unknown kind was not paid");
    return false;
}

}  // namespace game
