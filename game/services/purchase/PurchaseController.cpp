#include "game/services/purchase/PurchaseController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/persistence/Saveable.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/milestones/PlaytimeAchivements.h"
#include "game/services/purchase/InAppProductIds.h"
#include "game/services/purchase/InAppPurchaseService.h"
#include "game/services/vexaro/VexaroContext.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kBucketSeconds = 300;
constexpr int kLastBucketMinutes = 30;

}  // namespace

void PurchaseController::Construct(InAppPurchaseService& inAppPurchaseService) {
    _inAppPurchaseService = inAppPurchaseService;
}

void PurchaseController::OnCreated() {
    if (!instance) instance = *this;
    GetWorld().KeepAcrossScenes(GetEntity());
}

void PurchaseController::OnDestroyed() {
    if (_store) _store->RemoveListener(*this);
}

void PurchaseController::OnStart() {
    _context = VexaroContext::Current();
    if (!_context) {
        engine::Log::Error("Store initialization faild! Error: {}", ToString(StoreInitializationFailure::PurchasingUnavailable));
        return;
    }
    _purchaseConfig = PurchaseConfig::Load(_context->ContentRoot());
    if (!_purchaseConfig) return;
    std::vector<StoreProductDefinition> products;
    for (const PurchaseItem& item : _purchaseConfig->Products()) products.push_back({item.ProductId(), item.ProductType()});
    _store = &_context->Store();
    _store->Initialize(std::move(products), *this);
}

void PurchaseController::OnInitialized() { _storeReady = true; }

void PurchaseController::OnInitializeFailed(StoreInitializationFailure reason) {
    engine::Log::Error("Store initialization faild! Error: {}", ToString(reason));
}

void PurchaseController::YourProductBuy(const std::string& yourProductId) {
    purchaseCalled = true;
    if (!_storeReady) {
        engine::Log::Warning("The store is not available; {} cannot be bought now", yourProductId);
        return;
    }
    _store->InitiatePurchase(yourProductId);
}

void PurchaseController::RestorePurchase() {
    if (!_store) return;
    _store->RestoreTransactions([](bool success) {
        if (success) engine::Log::Info("RestoreTransactions success");
    });
}

void PurchaseController::RemoveAdsInternal() {
    if (AdsManager* ads = AdsManager::Instance()) ads->RemoveAds();
}

void PurchaseController::OnPurchaseFailed(const StoreProduct& product, const std::string& transactionId,
                                          PurchaseFailureReason reason) {
    engine::Log::Warning("{} failed because of {}", transactionId.empty() ? product.Id : transactionId, ToString(reason));
}

PurchaseProcessingResult PurchaseController::ProcessPurchase(const StoreTransaction& transaction) {
    engine::Log::Info("ProcessPurchase called");
    // Not ours: nothing to grant, and nothing to keep the store waiting for.
    if (!ParseInAppProductId(transaction.ProductId)) return PurchaseProcessingResult::Complete;
    if (!_inAppPurchaseService || !_inAppPurchaseService->ProcessPurchase(transaction.ProductId, transaction.Id)) {
        engine::Log::Error("The purchase of {} could not be kept; the store will deliver it again", transaction.ProductId);
        return PurchaseProcessingResult::Pending;
    }
    if (purchaseCalled && !transaction.Redelivered) ReportPurchase(transaction);
    purchaseCalled = false;
    return PurchaseProcessingResult::Complete;
}

void PurchaseController::ReportPurchase(const StoreTransaction& transaction) {
    const StoreProduct* product = _store ? _store->Product(transaction.ProductId) : nullptr;
    if (!product) return;
    const std::optional<PurchaseMetadata> metadata = ParseReceipt(transaction.Receipt, *product);
    if (!metadata) {
        engine::Log::Warning("The receipt of {} cannot be read; the purchase is not reported", transaction.ProductId);
        return;
    }
    CompletePurchase(*metadata);
}

void PurchaseController::CompletePurchase(const PurchaseMetadata& metadata) {
    engine::Ref<PurchaseController> self(*this);
    auto answered = [self, metadata](const PurchaseVerificationResult& result) {
        if (!self) return;
        const AttributionConstants& tokens = self->_context->AttributionTokens();
        const PurchaseVerificationState state = result.State.value_or(PurchaseVerificationState::NotVerified);
        switch (state) {
            case PurchaseVerificationState::Passed: self->TrackPurchase(metadata); return;
            case PurchaseVerificationState::Failed:
                self->_context->Attribution().TrackEvent(TokenEvent(tokens.PurchaseVerificationFailedToken));
                return;
            case PurchaseVerificationState::Unknown:
                self->_context->Attribution().TrackEvent(TokenEvent(tokens.PurchaseVerificationUnknownToken));
                return;
            case PurchaseVerificationState::NotVerified:
                self->_context->Attribution().TrackEvent(TokenEvent(tokens.PurchaseNotVerifiedToken));
                return;
        }
    };
    if (metadata.Platform == PurchasePlatform::ANDROID) {
        _context->Attribution().VerifyAndroidPurchase(metadata.ProductId, metadata.PurchaseToken, metadata.DeveloperPayload,
                                                      answered);
    } else {
        _context->Attribution().VerifyIosPurchase(metadata.Receipt, metadata.TransactionId, metadata.ProductId, answered);
    }
}

void PurchaseController::TrackPurchase(const PurchaseMetadata& metadata) {
    const bool android = metadata.Platform == PurchasePlatform::ANDROID;
    const std::string transactionId = android ? metadata.OrderId : metadata.TransactionId;
    try {
        SendPurchaseTimeEvent();
        _context->AppMetrics().ReportRevenue({{"price", metadata.UnitPrice},
                                              {"currency", metadata.CurrencyCode},
                                              {"quantity", 1},
                                              {"productId", metadata.ProductId},
                                              {"payload", metadata.DeveloperPayload},
                                              {"receipt", {{"signature", metadata.Signature}, {"transactionId", transactionId}}}});
        if (const PurchaseItem* item = _purchaseConfig ? _purchaseConfig->Find(metadata.ProductId) : nullptr) {
            for (const char* name : {"in_app_purchase_1", "in_app_purchase_2", "in_app_purchase_3", "total_revenue"}) {
                _context->AppAnalytics().LogEvent(name, {{"value", item->Price()}, {"currency", "USD"}});
            }
        }
        if (android && metadata.Type == StoreProductType::Subscription) {
            _context->Attribution().TrackPlayStoreSubscription({metadata.PriceMicros, metadata.CurrencyCode, metadata.ProductId,
                                                                metadata.OrderId, metadata.Signature, metadata.PurchaseToken,
                                                                metadata.PurchaseTime});
            engine::Log::Info("[Vexaro SDK] Subscription tracked");
        } else {
            AttributionEvent revenue = TokenEvent(_context->AttributionTokens().PurchaseRevenueToken);
            revenue.Revenue = metadata.UnitPrice;
            revenue.Currency = metadata.CurrencyCode;
            revenue.TransactionId = transactionId;
            _context->Attribution().TrackEvent(revenue);
        }
        engine::Log::Info("[Vexaro SDK] Purchase tracked");
    } catch (const std::exception& error) {
        engine::Log::Error("[Vexaro SDK] Purchase EXCEPTION {}", error.what());
    }
}

std::string PurchaseController::PurchaseTimeEventName(int playTimeSeconds) {
    const int bucket = std::min(kLastBucketMinutes, std::max(0, playTimeSeconds) / kBucketSeconds * 5);
    return "purchase_" + std::to_string(bucket) + "_min";
}

void PurchaseController::SendPurchaseTimeEvent() {
    const PlaytimeAchivements* playtime = PlaytimeAchivements::Instance();
    const int seconds = playtime ? playtime->PlayTimeSeconds()
                                 : Saveable<int>(_context->Preferences(), PlaytimeAchivements::kPlayTimeKey, 0).Value();
    _context->AppMetrics().ReportEvent(PurchaseTimeEventName(seconds));
}

}  // namespace game
