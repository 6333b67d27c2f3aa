#pragma once

#include "game/services/attribution/sdk/IAttributionSdk.h"
#include "game/services/purchase/sdk/StoreTypes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace game {

// What the local store does where a real one would ask its servers or the player, from
// content/Vexaro/Store.json.
struct StoreSettings {
    // What a purchase does when nobody can answer the store's confirmation (headless runs).
    enum class Outcome { Purchased, Failed, Cancelled, Pending };
    // Which platform's receipts the store writes.
    enum class Platform { Android, Ios };

    bool InitializeSucceeds = true;
    Platform ReceiptPlatform = Platform::Android;
    double LatencySeconds = 0.5;
    Outcome HeadlessOutcome = Outcome::Purchased;
    // A deferred payment clears before the next start, as the family-approval kind usually does.
    bool PendingClearsAtNextStart = true;
    // What the store's servers answer when a receipt is checked; nothing: no answer at all.
    std::optional<PurchaseVerificationState> ReceiptVerification = PurchaseVerificationState::Passed;
    // The localized price of each product the store sells; a product not listed is unavailable.
    std::map<std::string, StoreProduct, std::less<>> Products;

    static constexpr const char* kFileName = "Store.json";
    // Defaults (a store that sells nothing) for what the file lacks or gets wrong; errors are logged.
    static StoreSettings Load(const std::filesystem::path& vexaroContentFolder);
};

}  // namespace game
