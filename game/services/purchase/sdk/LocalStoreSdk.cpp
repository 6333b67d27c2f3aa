#include "game/services/purchase/sdk/LocalStoreSdk.h"

#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"

#include <fmt/format.h>

#include <chrono>

namespace game {

namespace {

// A stable 64-bit digest, so a transaction's token and signature are the same at every delivery.
uint64_t Digest(std::string_view text, uint64_t salt) {
    uint64_t hash = 1469598103934665603ull ^ salt;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::string HexDigest(std::string_view text, uint64_t salt, int words) {
    std::string out;
    for (int i = 0; i < words; ++i) out += fmt::format("{:016x}", Digest(text, salt + static_cast<uint64_t>(i)));
    return out;
}

int64_t EpochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool ParseState(const std::string& text, LocalStoreSdk::TransactionState& out) {
    for (auto state : {LocalStoreSdk::TransactionState::Pending, LocalStoreSdk::TransactionState::Purchased,
                       LocalStoreSdk::TransactionState::Finished}) {
        if (text == LocalStoreSdk::ToString(state)) {
            out = state;
            return true;
        }
    }
    return false;
}

}  // namespace

const char* LocalStoreSdk::ToString(TransactionState state) {
    switch (state) {
        case TransactionState::Pending: return "pending";
        case TransactionState::Purchased: return "purchased";
        case TransactionState::Finished: return "finished";
    }
    return "?";
}

LocalStoreSdk::LocalStoreSdk(SdkDispatcher& dispatcher, EventRecorder& recorder, StoreSettings settings,
                             std::filesystem::path dataFolder, uint64_t seed)
    : _dispatcher(dispatcher), _recorder(recorder), _settings(std::move(settings)), _random(seed ^ 0x53544f5245ull) {
    if (!dataFolder.empty()) _file = dataFolder / kFileName;
    LoadTransactions();
}

void LocalStoreSdk::Record(const char* event, nlohmann::ordered_json fields) {
    nlohmann::ordered_json record{{"event", event}};
    for (const auto& [key, value] : fields.items()) record[key] = value;
    _recorder.Record(record);
}

void LocalStoreSdk::LoadTransactions() {
    if (_file.empty()) return;
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) return;
    nlohmann::ordered_json json;
    std::string error;
    if (!std::filesystem::is_regular_file(_file, ignored) || !engine::ReadJsonFile(_file, json, error) ||
        !json.is_object() || !json.value("transactions", nlohmann::ordered_json()).is_array()) {
        engine::Log::Error("[Vexaro SDK] The store's transactions cannot be read; the file is kept aside");
        engine::AtomicFile::KeepAside(_file, "unreadable store transactions");
        return;
    }
    for (const auto& entry : json["transactions"]) {
        Transaction transaction;
        const bool readable = entry.is_object() && entry.value("id", nlohmann::ordered_json()).is_string() &&
                              entry.value("product", nlohmann::ordered_json()).is_string() &&
                              entry.value("state", nlohmann::ordered_json()).is_string() &&
                              ParseState(entry["state"].get<std::string>(), transaction.State) &&
                              !entry["id"].get<std::string>().empty();
        if (!readable) {
            engine::Log::Warning("[Vexaro SDK] A store transaction this version cannot read is kept as it is");
            _unreadEntries.push_back(entry);
            continue;
        }
        transaction.Id = entry["id"].get<std::string>();
        transaction.ProductId = entry["product"].get<std::string>();
        _transactions.push_back(std::move(transaction));
    }
}

bool LocalStoreSdk::SaveTransactions() {
    if (_file.empty()) return true;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Transaction& transaction : _transactions) {
        list.push_back({{"id", transaction.Id}, {"product", transaction.ProductId}, {"state", ToString(transaction.State)}});
    }
    for (const auto& entry : _unreadEntries) list.push_back(entry);
    std::string error;
    if (engine::AtomicFile::Write(_file, nlohmann::ordered_json{{"transactions", list}}.dump(), error)) return true;
    engine::Log::Error("[Vexaro SDK] The store cannot keep its transactions: {}", error);
    return false;
}

void LocalStoreSdk::Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) {
    if (_initializing || _initialized) return;
    _initializing = true;
    _listener = &listener;
    _dispatcher.Post(_settings.LatencySeconds, [this, products = std::move(products)] {
        _initializing = false;
        if (!_listener) return;
        if (!_settings.InitializeSucceeds) {
            Record("initialize", {{"result", "failed"}});
            _listener->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable);
            return;
        }
        for (const StoreProductDefinition& definition : products) {
            auto sold = _settings.Products.find(definition.Id);
            if (sold == _settings.Products.end()) continue;
            StoreProduct product = sold->second;
            product.Type = definition.Type;
            _products[product.Id] = product;
        }
        if (_products.empty()) {
            Record("initialize", {{"result", "no products"}});
            _listener->OnInitializeFailed(StoreInitializationFailure::NoProductsAvailable);
            return;
        }
        _initialized = true;
        Record("initialize", {{"result", "ok"}, {"products", _products.size()}});
        _listener->OnInitialized();
        if (!_listener) return;
        ClearPendingPayments();
        DeliverUnfinished();
    });
}

void LocalStoreSdk::ClearPendingPayments() {
    if (!_settings.PendingClearsAtNextStart) return;
    bool cleared = false;
    for (Transaction& transaction : _transactions) {
        if (transaction.State != TransactionState::Pending) continue;
        transaction.State = TransactionState::Purchased;
        cleared = true;
    }
    if (cleared) SaveTransactions();
}

void LocalStoreSdk::DeliverUnfinished() {
    for (const Transaction& transaction : _transactions) {
        if (transaction.State == TransactionState::Purchased && _products.contains(transaction.ProductId)) {
            Deliver(transaction.Id, true);
        }
    }
}

const StoreProduct* LocalStoreSdk::Product(const std::string& productId) const {
    auto found = _products.find(productId);
    return found == _products.end() ? nullptr : &found->second;
}

LocalStoreSdk::Transaction* LocalStoreSdk::Find(const std::string& transactionId) {
    for (Transaction& transaction : _transactions) {
        if (transaction.Id == transactionId) return &transaction;
    }
    return nullptr;
}

bool LocalStoreSdk::Owns(const std::string& productId) const {
    for (const Transaction& transaction : _transactions) {
        if (transaction.ProductId == productId && transaction.State != TransactionState::Pending) return true;
    }
    return false;
}

void LocalStoreSdk::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = Product(productId);
    if (!_initialized || !product) return Fail(productId, "", PurchaseFailureReason::ProductUnavailable);
    if (_purchaseInFlight) return Fail(productId, "", PurchaseFailureReason::ExistingPurchasePending);
    if (product->Type != StoreProductType::Consumable && Owns(productId)) {
        return Fail(productId, "", PurchaseFailureReason::DuplicateTransaction);
    }
    _purchaseInFlight = true;
    Record("purchase_started", {{"product", productId}});
    if (_presenter) {
        _presenter->ConfirmPurchase(*product, [this, productId](bool buy) { Confirmed(productId, buy); });
        return;
    }
    const StoreSettings::Outcome outcome = _settings.HeadlessOutcome;
    _dispatcher.Post(_settings.LatencySeconds, [this, productId, outcome] {
        switch (outcome) {
            case StoreSettings::Outcome::Purchased: return Confirmed(productId, true);
            case StoreSettings::Outcome::Cancelled: return Confirmed(productId, false);
            case StoreSettings::Outcome::Failed:
                _purchaseInFlight = false;
                return Fail(productId, "", PurchaseFailureReason::PaymentDeclined);
            case StoreSettings::Outcome::Pending: {
                _purchaseInFlight = false;
                Transaction pending{NewTransactionId(), productId, TransactionState::Pending};
                _transactions.push_back(pending);
                SaveTransactions();
                Record("purchase_pending", {{"product", productId}, {"transaction", pending.Id}});
                return;
            }
        }
    });
}

void LocalStoreSdk::Confirmed(const std::string& productId, bool buy) {
    _purchaseInFlight = false;
    if (!buy) return Fail(productId, "", PurchaseFailureReason::UserCancelled);
    Transaction paid{NewTransactionId(), productId, TransactionState::Purchased};
    _transactions.push_back(paid);
    // The payment is only taken once the store itself has kept the transaction.
    if (!SaveTransactions()) {
        _transactions.pop_back();
        return Fail(productId, paid.Id, PurchaseFailureReason::Unknown);
    }
    Record("purchased", {{"product", productId}, {"transaction", paid.Id}});
    Deliver(paid.Id, false);
}

void LocalStoreSdk::Fail(const std::string& productId, const std::string& transactionId, PurchaseFailureReason reason) {
    Record("purchase_failed", {{"product", productId}, {"reason", game::ToString(reason)}});
    StoreProduct product;
    if (const StoreProduct* known = Product(productId)) product = *known;
    product.Id = productId;
    _dispatcher.Post(0.0, [this, product, transactionId, reason] {
        if (_listener) _listener->OnPurchaseFailed(product, transactionId, reason);
    });
}

void LocalStoreSdk::Deliver(const std::string& transactionId, bool redelivered) {
    _dispatcher.Post(0.0, [this, transactionId, redelivered] {
        Transaction* transaction = Find(transactionId);
        if (!transaction || !_listener) return;
        StoreTransaction delivered{transaction->Id, transaction->ProductId, ReceiptOf(*transaction), redelivered};
        Record("delivered", {{"product", transaction->ProductId}, {"transaction", transaction->Id}, {"redelivered", redelivered}});
        if (_listener->ProcessPurchase(delivered) != PurchaseProcessingResult::Complete) return;
        transaction = Find(transactionId);
        if (!transaction || transaction->State == TransactionState::Finished) return;
        transaction->State = TransactionState::Finished;
        SaveTransactions();
        Record("finished", {{"transaction", transactionId}});
    });
}

void LocalStoreSdk::RestoreTransactions(std::function<void(bool success)> answer) {
    if (!_initialized) {
        _dispatcher.Post(0.0, [answer] {
            if (answer) answer(false);
        });
        return;
    }
    Record("restore", {});
    for (const Transaction& transaction : _transactions) {
        const StoreProduct* product = Product(transaction.ProductId);
        if (transaction.State == TransactionState::Finished && product && product->Type != StoreProductType::Consumable) {
            Deliver(transaction.Id, true);
        }
    }
    _dispatcher.Post(_settings.LatencySeconds, [answer] {
        if (answer) answer(true);
    });
}

std::string LocalStoreSdk::NewTransactionId() {
    // Unique within the folder even when a run with the same seed comes again.
    return fmt::format("{}-{:08x}", _transactions.size() + _unreadEntries.size() + 1,
                       static_cast<uint32_t>(_random.NextU64()));
}

std::string LocalStoreSdk::ReceiptOf(const Transaction& transaction) const {
    const StoreProduct* product = Product(transaction.ProductId);
    const StoreProduct sold = product ? *product : StoreProduct{};
    if (_settings.ReceiptPlatform == StoreSettings::Platform::Ios) {
        return nlohmann::ordered_json{{"Store", "AppleAppStore"},
                                      {"TransactionID", transaction.Id},
                                      {"Payload", HexDigest(transaction.Id, 11, 8)}}
            .dump();
    }
    const nlohmann::ordered_json purchaseData{{"orderId", "GPA." + transaction.Id},
                                              {"productId", transaction.ProductId},
                                              {"purchaseTime", EpochMilliseconds()},
                                              {"purchaseState", 0},
                                              {"purchaseToken", HexDigest(transaction.Id, 3, 4)},
                                              {"acknowledged", false}};
    const nlohmann::ordered_json skuDetails{
        {"productId", transaction.ProductId},
        {"type", sold.Type == StoreProductType::Subscription ? "subs" : "inapp"},
        {"price", sold.LocalizedPriceString},
        {"price_amount_micros", static_cast<int64_t>(sold.LocalizedPrice * 1e6 + 0.5)},
        {"price_currency_code", sold.IsoCurrencyCode}};
    const nlohmann::ordered_json details{
        {"json", purchaseData.dump()}, {"signature", HexDigest(transaction.Id, 7, 4)}, {"skuDetails", skuDetails.dump()}};
    return nlohmann::ordered_json{{"Store", "GooglePlay"}, {"TransactionID", transaction.Id}, {"Payload", details.dump()}}
        .dump();
}

}  // namespace game
