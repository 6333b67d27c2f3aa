/*
 * Builds the local store's settings by laying the file's values over the struct's defaults. Plain
 * values go straight into the settings. The three worded choices are first read as text and then
 * matched to their enum values, and each product entry is checked on its own. A bad word or
 * product costs only itself: it is logged and the rest still loads.
 */
#include "game/services/purchase/sdk/StoreSettings.h"

#include "engine/log/Log.h"
#include "game/services/core/SettingsReader.h"

namespace game {

namespace {

// The match is exact, so "Purchased" with a capital is not found. out is written only on a match,
// which lets the caller's default survive an unknown word.
bool ParseOutcome(const std::string& text, StoreSettings::Outcome& out) {
    static const std::map<std::string, StoreSettings::Outcome, std::less<>> kOutcomes{
        {"purchased", StoreSettings::Outcome::Purchased},
        {"failed", StoreSettings::Outcome::Failed},
        {"cancelled", StoreSettings::Outcome::Cancelled},
        {"pending", StoreSettings::Outcome::Pending}};
    auto found = kOutcomes.find(text);
    if (found == kOutcomes.end()) return false;
    out = found->second;
    return true;
}

// One entry of "products"; false (and an error) when it is not a priced product.
bool ReadProduct(const nlohmann::json& entry, StoreProduct& product, std::string& error) {
    // The comma sets the error text and returns false in one statement. product stays untouched
    // until all checks have passed.
    if (!entry.is_object()) return (error = "must be an object"), false;
    const auto id = entry.find("id");
    const auto price = entry.find("price");
    const auto currency = entry.find("currency");
    if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) return (error = "needs an id"), false;
    // Both bounds are exclusive: 0 and 1000000 are refused, 0.01 and 999999.99 pass.
    if (price == entry.end() || !price->is_number() || !(price->get<double>() > 0.0 && price->get<double>() < 1e6)) {
        return (error = "needs a price above 0"), false;
    }
    // Only the length is checked, so "usd" passes as well as "USD".
    if (currency == entry.end() || !currency->is_string() || currency->get<std::string>().size() != 3) {
        return (error = "needs a three-letter currency code"), false;
    }
    product.Id = id->get<std::string>();
    product.LocalizedPrice = price->get<double>();
    product.IsoCurrencyCode = currency->get<std::string>();
    // Without a priceString the text is made from code and price; std::to_string writes six
    // decimals, so 4.99 in USD becomes "USD 4.990000".
    product.LocalizedPriceString = entry.value("priceString", product.IsoCurrencyCode + " " + std::to_string(product.LocalizedPrice));
    return true;
}

}  // namespace

StoreSettings StoreSettings::Load(const std::filesystem::path& vexaroContentFolder) {
    StoreSettings settings;
    nlohmann::json json;
    if (!ReadSettingsFile(vexaroContentFolder / kFileName, json)) return settings;
    SettingsReader reader(json, kFileName);
    reader.Read("initializeSucceeds", settings.InitializeSucceeds);
    reader.Read("latencySeconds", settings.LatencySeconds, 0.0, 60.0);
    reader.Read("pendingClearsAtNextStart", settings.PendingClearsAtNextStart);
    // The starting words must name the same values as the struct's defaults, because a key the
    // file lacks leaves the word as it is here.
    std::string platform = "android";
    reader.Read("receiptPlatform", platform);
    std::string outcome = "purchased";
    reader.Read("headlessOutcome", outcome);
    std::string verification = "passed";
    reader.Read("receiptVerification", verification);
    reader.LogErrors();
    // "android" needs no branch, since ReceiptPlatform already starts as Android.
    if (platform == "ios") {
        settings.ReceiptPlatform = Platform::Ios;
    } else if (platform != "android") {
        engine::Log::Error("[Vexaro SDK] {}: receiptPlatform must be \"android\" or \"ios\"; android is kept", kFileName);
    }
    if (!ParseOutcome(outcome, settings.HeadlessOutcome)) {
        engine::Log::Error("[Vexaro SDK] {}: headlessOutcome must be purchased, failed, cancelled or pending; "
                           "purchased is kept", kFileName);
    }
    // "none" maps to an empty optional, which is a valid choice. It differs from a word missing
    // from this table, which leaves Passed in place.
    static const std::map<std::string, std::optional<PurchaseVerificationState>, std::less<>> kVerifications{
        {"passed", PurchaseVerificationState::Passed},
        {"failed", PurchaseVerificationState::Failed},
        {"unknown", PurchaseVerificationState::Unknown},
        {"notVerified", PurchaseVerificationState::NotVerified},
        {"none", std::nullopt}};
    if (auto found = kVerifications.find(verification); found != kVerifications.end()) {
        settings.ReceiptVerification = found->second;
    } else {
        engine::Log::Error("[Vexaro SDK] {}: receiptVerification must be passed, failed, unknown, notVerified or none; "
                           "passed is kept", kFileName);
    }
    const auto products = json.is_object() ? json.find("products") : json.end();
    if (json.is_object() && products != json.end() && products->is_array()) {
        for (size_t i = 0; i < products->size(); ++i) {
            StoreProduct product;
            std::string error;
            if (ReadProduct((*products)[i], product, error)) {
                // Keyed by id, so of two entries with the same id the later one wins.
                settings.Products[product.Id] = product;
            } else {
                engine::Log::Error("[Vexaro SDK] {}: products[{}] {}; it is not sold", kFileName, i, error);
            }
        }
    }
    return settings;
}

}  // namespace game
