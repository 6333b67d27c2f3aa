#pragma once

#include "engine/core/Random.h"
#include "game/services/core/EventRecorder.h"
#include "game/services/core/SdkDispatcher.h"
#include "game/services/purchase/sdk/IStoreSdk.h"
#include "game/services/purchase/sdk/StoreSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace game {

// Our own store. It keeps every transaction in <data folder>/store.json, replaced atomically, and
// behaves as the platforms' stores do: a paid transaction is written before the game hears of it,
// and is delivered again at every start until the game answers it complete. Receipts are written in
// the shape of the configured platform. With a presenter (a window) the player confirms each
// purchase; without one the settings decide.
class LocalStoreSdk : public IStoreSdk {
public:
    enum class TransactionState { Pending, Purchased, Finished };
    struct Transaction {
        std::string Id;
        std::string ProductId;
        TransactionState State = TransactionState::Pending;
    };

    static constexpr const char* kFileName = "store.json";

    LocalStoreSdk(SdkDispatcher& dispatcher, EventRecorder& recorder, StoreSettings settings,
                  std::filesystem::path dataFolder, uint64_t seed);

    void Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) override;
    bool IsInitialized() const override { return _initialized; }
    void RemoveListener(const IStoreListener& listener) override {
        if (_listener == &listener) _listener = nullptr;
    }
    const StoreProduct* Product(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool success)> answer) override;
    void SetPresenter(IStorePresenter* presenter) override { _presenter = presenter; }

    StoreSettings& Settings() { return _settings; }
    const std::vector<Transaction>& Transactions() const { return _transactions; }
    // The platform's receipt of a transaction, as ProcessPurchase receives it.
    std::string ReceiptOf(const Transaction& transaction) const;

    static const char* ToString(TransactionState state);

private:
    void LoadTransactions();
    bool SaveTransactions();
    void ClearPendingPayments();
    void DeliverUnfinished();
    void Deliver(const std::string& transactionId, bool redelivered);
    void Confirmed(const std::string& productId, bool buy);
    void Fail(const std::string& productId, const std::string& transactionId, PurchaseFailureReason reason);
    void Record(const char* event, nlohmann::ordered_json fields);
    Transaction* Find(const std::string& transactionId);
    bool Owns(const std::string& productId) const;
    std::string NewTransactionId();

    SdkDispatcher& _dispatcher;
    EventRecorder& _recorder;
    StoreSettings _settings;
    std::filesystem::path _file;
    engine::Random _random;
    IStoreListener* _listener = nullptr;
    IStorePresenter* _presenter = nullptr;
    std::map<std::string, StoreProduct, std::less<>> _products;
    std::vector<Transaction> _transactions;
    // Entries of the file this version cannot read, written back as they were.
    std::vector<nlohmann::ordered_json> _unreadEntries;
    bool _initializing = false;
    bool _initialized = false;
    bool _purchaseInFlight = false;
};

}  // namespace game
