#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/purchase/PurchaseConfig.h"
#include "game/services/purchase/PurchaseMetadata.h"
#include "game/services/purchase/sdk/IStoreListener.h"

#include <optional>
#include <string>

namespace game {

class IStoreSdk;
class InAppPurchaseService;
class VexaroContext;

// Talks to the store: registers the catalogue, starts the player's purchases, hands every delivered
// transaction to InAppPurchaseService and, for a purchase the player started in this run, verifies
// the receipt and reports the revenue. A transaction is answered complete only once its grant is
// on disk, so a crash at any point leaves it with the store to be delivered again.
class PurchaseController : public engine::Component, public IStoreListener {
public:
    static PurchaseController* Instance() { return instance.Get(); }
    // A purchase the player started in this run that the store has not delivered yet.
    static inline bool purchaseCalled = false;

    void Construct(InAppPurchaseService& inAppPurchaseService);
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

    void YourProductBuy(const std::string& yourProductId);
    void RestorePurchase();
    void RemoveAdsInternal();
    // The loaded catalogue, or nothing before the start or without one.
    const PurchaseConfig* GetPurchaseConfig() const { return _purchaseConfig ? &*_purchaseConfig : nullptr; }
    bool IsStoreReady() const { return _storeReady; }

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason) override;
    void OnPurchaseFailed(const StoreProduct& product, const std::string& transactionId,
                          PurchaseFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) override;

    // "purchase_<bucket>_min" for the play time at the purchase, in seconds.
    static std::string PurchaseTimeEventName(int playTimeSeconds);

private:
    void ReportPurchase(const StoreTransaction& transaction);
    void CompletePurchase(const PurchaseMetadata& metadata);
    void TrackPurchase(const PurchaseMetadata& metadata);
    void SendPurchaseTimeEvent();

    static inline engine::Ref<PurchaseController> instance;

    engine::Ref<InAppPurchaseService> _inAppPurchaseService;
    VexaroContext* _context = nullptr;
    IStoreSdk* _store = nullptr;
    std::optional<PurchaseConfig> _purchaseConfig;
    bool _storeReady = false;
};

}  // namespace game
