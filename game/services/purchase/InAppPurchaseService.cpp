/*
 * ProcessPurchase parses the product, grants it through the save manager, then sets the owned
 * flags in the preferences and raises PurchaseComplete. The grant comes first, so a failed one
 * sets no flag and raises no event.
 */
#include "game/services/purchase/InAppPurchaseService.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/base/EventManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

namespace {

engine::Preferences* Prefs() {
    VexaroContext* context = VexaroContext::Current();
    return context ? &context->Preferences() : nullptr;
}

void RemoveAds() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->RemoveAds();
    } else if (engine::Preferences* prefs = Prefs()) {
        // With no AdsManager instance, the flag goes straight into the preferences under the
        // manager's own key.
        prefs->SetInt(AdsManager::ADS_REMOVED, 1);
    }
}

}  // namespace

void InAppPurchaseService::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = gameSaveManager; }

bool InAppPurchaseService::IsOwned(InAppProductIds id) {
    engine::Preferences* prefs = Prefs();
    return prefs && prefs->GetInt(ToString(id)) != 0;
}

void InAppPurchaseService::SetOwned(InAppProductIds id) {
    if (engine::Preferences* prefs = Prefs()) {
        prefs->SetInt(ToString(id), 1);
        RemoveAds();
        prefs->Save();
    }
}

void InAppPurchaseService::Granted(InAppProductIds id) {
    EventManager::Raise(EventName::PurchaseComplete);
    engine::Log::Info("Product: {} purchased", ToString(id));
}

void InAppPurchaseService::ProcessPurchase(const std::string& productId) { ProcessPurchase(productId, ""); }

bool InAppPurchaseService::ProcessPurchase(const std::string& productId, const std::string& transactionId) {
    const std::optional<InAppProductIds> id = ParseInAppProductId(productId);
    if (!id || !_gameSaveManager) return false;
    // An empty id is never looked up, so a purchase without a transaction goes to GrantPurchase
    // every time.
    const bool grantedBefore = !transactionId.empty() && _gameSaveManager->HasGrantedPurchase(transactionId);
    if (!grantedBefore) {
        // Only the coin pack carries coins; removeads passes 0 and false, yet still goes through
        // GrantPurchase, which receives its transaction id.
        const double coins = id == InAppProductIds::dailycoins ? kDailyCoins : 0.0;
        if (!_gameSaveManager->GrantPurchase(transactionId, coins, id == InAppProductIds::allskins)) return false;
    }
    // Runs for a repeated transaction too, which sets missing flags again without adding coins.
    SetOwned(*id);
    Granted(*id);
    return true;
}

}  // namespace game
