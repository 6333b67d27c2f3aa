/*
 * Drives purchases from the buy call through the store, the grant, the receipt check and the
 * analytics, and looks at what each step leaves behind. StoreWorld runs the store without a
 * window, with outcomes set through Store.json, and a relaunch makes the components read their
 * files again. Crashes are imitated by writing the store file by hand before a relaunch. The
 * transaction id ties the store to the save: an id already granted may set its flags again but
 * must not add coins again. The last tests call the receipt parser and the play time buckets
 * directly, with no world around them.
 */
#include "tests/game/services/purchase/StoreWorld.h"

#include "game/services/purchase/PurchaseMetadata.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Outcome = StoreSettings::Outcome;
using State = LocalStoreSdk::TransactionState;

int CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST(PurchaseFlowTest, TheCoinPackAddsCoinsRemovesAdsReportsTheRevenueAndIsFinishedOnce) {
    StoreWorld world;
    ASSERT_TRUE(world.StoreReady());
    world.Buy("dailycoins");

    EXPECT_EQ(world.Coins(), 100000.0);
    EXPECT_EQ(world.Prefs().GetInt("dailycoins"), 1);
    EXPECT_EQ(world.Prefs().GetInt("IsAdRemoved"), 1);
    EXPECT_EQ(world.PurchaseCompletes(), 1);
    ASSERT_EQ(world.Store().Transactions().size(), 1u);
    EXPECT_EQ(world.Store().Transactions()[0].State, State::Finished);
    const auto names = world.AppAnalyticsNames();
    for (const char* name : {"in_app_purchase_1", "in_app_purchase_2", "in_app_purchase_3", "total_revenue"}) {
        EXPECT_EQ(CountOf(names, name), 1) << name;
    }
    // The revenue token has to be the last one sent, after any that the purchase sent on its way.
    EXPECT_EQ(world.AttributionTokens().back(), world.Services().Context().AttributionTokens().PurchaseRevenueToken);
    EXPECT_EQ(world.Services().Recorder("app_metrics").EventsNamed("purchase_0_min").size(), 1u);
    const auto revenue = world.Services().Recorder("app_metrics").EventsNamed("revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["revenue"]["price"], 1.99);
    EXPECT_EQ(revenue[0]["revenue"]["currency"], "USD");
    // The receipt goes along with the revenue event, but without its signature.
    EXPECT_FALSE(revenue[0]["revenue"]["receipt"].contains("signature"));

    world.Relaunch();
    ASSERT_TRUE(world.StoreReady());
    world.Settle();
    EXPECT_EQ(world.Coins(), 100000.0) << "a finished transaction is never delivered again";
    // Counted since the relaunch, so zero means that the finished transaction set off nothing in
    // this launch.
    EXPECT_EQ(world.PurchaseCompletes(), 0);
}

TEST(PurchaseFlowTest, AnUnfinishedTransactionIsGrantedAtTheNextStartWithoutRevenueAndOnlyOnce) {
    StoreWorld world;
    // The file is written while the world is up and takes effect when the relaunch reads it. The
    // save has never seen this id, so the transaction must be granted in full.
    StoreWorld::WriteStoreFile(world.Services().DataFolder(),
                               {{{"id", "7-abc"}, {"product", "dailycoins"}, {"state", "purchased"}}});
    world.Relaunch();
    ASSERT_TRUE(world.StoreReady());
    world.Settle();
    EXPECT_EQ(world.Coins(), 100000.0);
    EXPECT_EQ(world.Prefs().GetInt("IsAdRemoved"), 1);
    EXPECT_EQ(CountOf(world.AppAnalyticsNames(), "in_app_purchase_1"), 0) << "not started by the player in this run";
    EXPECT_EQ(world.Store().Transactions()[0].State, State::Finished);

    // The second start finds the transaction finished and its id in the save, so the coins stay at
    // one pack.
    world.Relaunch();
    ASSERT_TRUE(world.StoreReady());
    world.Settle();
    EXPECT_EQ(world.Coins(), 100000.0);
}

TEST(PurchaseFlowTest, ATransactionGrantedBeforeACrashIsFinishedWithoutASecondGrant) {
    StoreWorld world;
    ASSERT_TRUE(world.StoreReady());
    world.Buy("dailycoins");
    // The crash came after the grant was saved and before the store heard it was finished.
    const std::string id = world.Store().Transactions()[0].Id;
    // Puts the same id back as purchased but not finished, which is how the store looks when the
    // game dies between saving the grant and finishing the transaction.
    StoreWorld::WriteStoreFile(world.Services().DataFolder(), {{{"id", id}, {"product", "dailycoins"}, {"state", "purchased"}}});
    world.Relaunch();
    ASSERT_TRUE(world.StoreReady());
    world.Settle();
    // A second grant would show here as 200,000.
    EXPECT_EQ(world.Coins(), 100000.0);
    EXPECT_EQ(world.PurchaseCompletes(), 1) << "the flags are set again";
    EXPECT_EQ(world.Store().Transactions()[0].State, State::Finished);
}

TEST(PurchaseFlowTest, ARestoreSetsTheOwnedFlagsAndNeverAddsCoinsAgain) {
    StoreWorld world;
    ASSERT_TRUE(world.StoreReady());
    world.Buy("allskins");
    world.Buy("dailycoins");
    // Clears one flag of each purchase, so that only the restore can bring them back. The coins
    // are left alone to show that they are not paid out again.
    world.Prefs().DeleteKey("allskins");
    world.Prefs().SetInt("IsAdRemoved", 0);
    // Taken before the restore, so the check below sees only what the restore adds.
    const auto revenueEvents = CountOf(world.AppAnalyticsNames(), "in_app_purchase_1");

    world.Controller().RestorePurchase();
    world.Settle();
    EXPECT_EQ(world.Coins(), 100000.0);
    EXPECT_EQ(world.Prefs().GetInt("allskins"), 1);
    EXPECT_EQ(world.Prefs().GetInt("IsAdRemoved"), 1);
    EXPECT_EQ(CountOf(world.AppAnalyticsNames(), "in_app_purchase_1"), revenueEvents) << "a restore reports no revenue";
    EXPECT_TRUE(world.Services().Logs().Contains("RestoreTransactions success"));
}

TEST(PurchaseFlowTest, PurchasesThatDoNotGoThroughGrantNothing) {
    // An empty logged text means that no message is looked for; pendingKept says whether the
    // transaction must stay in the store as pending.
    struct Case {
        const char* outcome;
        const char* logged;
        bool pendingKept;
    };
    for (const Case& c : {Case{"failed", "failed because of PaymentDeclined", false},
                          Case{"cancelled", "failed because of UserCancelled", false},
                          Case{"pending", "", true}}) {
        SCOPED_TRACE(c.outcome);
        StoreWorld world([&c](const TestContent& content) { content.Set("Store.json", "headlessOutcome", c.outcome); });
        ASSERT_TRUE(world.StoreReady());
        world.Buy("removeads");
        EXPECT_EQ(world.Prefs().GetInt("removeads"), 0);
        EXPECT_EQ(world.PurchaseCompletes(), 0);
        if (*c.logged) {
            EXPECT_TRUE(world.Services().Logs().Contains(c.logged));
        }
        // The test for an empty list comes first because a purchase that fails or is cancelled may
        // leave no transaction to index.
        EXPECT_EQ(!world.Store().Transactions().empty() && world.Store().Transactions()[0].State == State::Pending, c.pendingKept);
    }
}

TEST(PurchaseFlowTest, ADeferredPaymentThatClearsIsGrantedAtTheNextStart) {
    StoreWorld world([](const TestContent& content) { content.Set("Store.json", "headlessOutcome", "pending"); });
    ASSERT_TRUE(world.StoreReady());
    world.Buy("removeads");
    // The payment counts as cleared at this start: the transaction that was pending is delivered
    // as a purchase, granted and finished.
    world.Relaunch();
    ASSERT_TRUE(world.StoreReady());
    world.Settle();
    EXPECT_EQ(world.Prefs().GetInt("removeads"), 1);
    EXPECT_EQ(world.Store().Transactions()[0].State, State::Finished);
}

TEST(PurchaseFlowTest, AStoreThatCannotStartIsLoggedAndSellsNothing) {
    StoreWorld world([](const TestContent& content) { content.Set("Store.json", "initializeSucceeds", false); });
    EXPECT_FALSE(world.StoreReady());
    EXPECT_TRUE(world.Services().Logs().Contains("Store initialization faild! Error: PurchasingUnavailable"));
    // Buying from a store that never started must do nothing: no flag is set and no transaction is
    // created.
    world.Buy("removeads");
    EXPECT_EQ(world.Prefs().GetInt("removeads"), 0);
    EXPECT_TRUE(world.Store().Transactions().empty());
}

TEST(PurchaseFlowTest, OnlyAPassedVerificationReportsRevenue) {
    struct Case {
        const char* verification;
        // A pointer to member names the token field expected for each result, and it is read from
        // the world's own constants at the end of the case.
        std::string AttributionConstants::*token;
        bool revenue;
    };
    for (const Case& c : {Case{"passed", &AttributionConstants::PurchaseRevenueToken, true},
                          Case{"failed", &AttributionConstants::PurchaseVerificationFailedToken, false},
                          Case{"unknown", &AttributionConstants::PurchaseVerificationUnknownToken, false},
                          Case{"notVerified", &AttributionConstants::PurchaseNotVerifiedToken, false},
                          Case{"none", &AttributionConstants::PurchaseNotVerifiedToken, false}}) {
        SCOPED_TRACE(c.verification);
        // The purchase itself succeeds in each case; only the result of the receipt check differs.
        // Both notVerified and none lead to the same token.
        StoreWorld world([&c](const TestContent& content) { content.Set("Store.json", "receiptVerification", c.verification); });
        ASSERT_TRUE(world.StoreReady());
        world.Buy("removeads");
        EXPECT_EQ(world.Prefs().GetInt("removeads"), 1) << "the goods are granted whatever the check says";
        EXPECT_EQ(CountOf(world.AppAnalyticsNames(), "in_app_purchase_1"), c.revenue ? 1 : 0);
        // Guards the call to back below, which is undefined on an empty list.
        ASSERT_FALSE(world.AttributionTokens().empty());
        EXPECT_EQ(world.AttributionTokens().back(), world.Services().Context().AttributionTokens().*c.token);
    }
}

TEST(PurchaseFlowTest, AnIosReceiptIsVerifiedAndReportedToo) {
    // Only the receipt's platform changes, so the purchase takes the same path up to the check and
    // must report the same revenue.
    StoreWorld world([](const TestContent& content) { content.Set("Store.json", "receiptPlatform", "ios"); });
    ASSERT_TRUE(world.StoreReady());
    world.Buy("removeads");
    const auto verified = world.Services().Recorder("attribution").EventsNamed("verify_purchase");
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0]["platform"], "ios");
    EXPECT_EQ(CountOf(world.AppAnalyticsNames(), "in_app_purchase_1"), 1);
}

TEST(PurchaseFlowTest, NoReceiptTokenOrSignatureReachesTheLogOrTheEventFiles) {
    StoreWorld world;
    ASSERT_TRUE(world.StoreReady());
    world.Buy("removeads");
    const auto& transaction = world.Store().Transactions()[0];
    // The receipt is JSON inside JSON inside JSON: the payload is a string that holds an object,
    // whose json field is again a string that holds the purchase token. Each layer needs a parse
    // of its own, while the signature sits in the middle one.
    nlohmann::json receipt = nlohmann::json::parse(world.Store().ReceiptOf(transaction));
    nlohmann::json details = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const std::string token = nlohmann::json::parse(details["json"].get<std::string>())["purchaseToken"];
    const std::string signature = details["signature"];
    const std::string logs = world.Services().Logs().All();
    EXPECT_EQ(logs.find(token), std::string::npos);
    EXPECT_EQ(logs.find(signature), std::string::npos);
    // Goes through every file in the folder, so an event file added later is covered as well.
    for (const auto& file : std::filesystem::directory_iterator(world.Services().DataFolder() / "analytics")) {
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find(token), std::string::npos) << file.path();
        EXPECT_EQ(text.find(signature), std::string::npos) << file.path();
    }
}

TEST(PurchaseFlowTest, AStoreFileThatCannotBeReadIsKeptAsideAndUnknownEntriesAreKept) {
    StoreWorld world;
    // The first entry has a state the store does not know, and the second is an ordinary paid
    // purchase that must still be granted.
    StoreWorld::WriteStoreFile(world.Services().DataFolder(),
                               {{{"id", "1-a"}, {"product", "removeads"}, {"state", "refunded"}},
                                {{"id", "2-b"}, {"product", "removeads"}, {"state", "purchased"}}});
    world.Relaunch();
    ASSERT_TRUE(world.StoreReady());
    world.Settle();
    EXPECT_EQ(world.Prefs().GetInt("removeads"), 1);
    std::ifstream in(world.Services().DataFolder() / LocalStoreSdk::kFileName);
    const nlohmann::json kept = nlohmann::json::parse(in);
    ASSERT_EQ(kept["transactions"].size(), 2u);
    // The unknown entry was written first and comes back second, after the entry the store could
    // read.
    EXPECT_EQ(kept["transactions"][1]["state"], "refunded") << "an entry this version cannot read is written back";

    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before the relaunch reads it.
    std::ofstream(world.Services().DataFolder() / LocalStoreSdk::kFileName) << "{\"transactions\": [";
    world.Relaunch();
    ASSERT_TRUE(world.StoreReady());
    // The store still starts, with an empty list, instead of refusing to run.
    EXPECT_TRUE(world.Store().Transactions().empty());
    bool keptAside = false;
    for (const auto& file : std::filesystem::directory_iterator(world.Services().DataFolder())) {
        // Only the start of the name is compared, since the rest of it is not fixed here.
        keptAside = keptAside || file.path().filename().string().starts_with("store.json.bad-");
    }
    EXPECT_TRUE(keptAside);
}

TEST(ReceiptTest, ReceiptsOfBothPlatformsAreReadAndAnythingElseIsNot) {
    // The product supplies the unit price, which the receipts below do not carry in that form.
    StoreProduct product{"removeads", StoreProductType::NonConsumable, 2.99, "$2.99", "USD"};
    // The payload and the objects within it are passed as text, as in a real receipt, so the
    // parser has to unpack each layer.
    const std::string android = nlohmann::json{
        {"Store", "GooglePlay"},
        {"TransactionID", "1-x"},
        {"Payload", nlohmann::json{{"json", R"({"orderId":"GPA.1","purchaseToken":"tok","purchaseTime":1700000000000})"},
                                   {"signature", "sig"},
                                   {"skuDetails", R"({"price_amount_micros":2990000})"}}
                        .dump()}}.dump();
    const auto read = ParseReceipt(android, product);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Platform, PurchasePlatform::ANDROID);
    EXPECT_EQ(read->OrderId, "GPA.1");
    EXPECT_EQ(read->PurchaseToken, "tok");
    EXPECT_EQ(read->Signature, "sig");
    // The time and the micros are numbers in the receipt but are handed on as text.
    EXPECT_EQ(read->PurchaseTime, "1700000000000");
    EXPECT_EQ(read->PriceMicros, "2990000");
    // A field missing from the receipt is left empty and does not make the whole receipt
    // unreadable.
    EXPECT_EQ(read->DeveloperPayload, "");
    EXPECT_EQ(read->UnitPrice, 2.99);

    // This payload is an opaque string and not JSON, so it must be passed on as it is.
    const auto ios = ParseReceipt(R"({"Store":"AppleAppStore","TransactionID":"9","Payload":"MIIT"})", product);
    ASSERT_TRUE(ios);
    EXPECT_EQ(ios->Platform, PurchasePlatform::IOS);
    EXPECT_EQ(ios->TransactionId, "9");
    EXPECT_EQ(ios->Receipt, "MIIT");

    // In order: no text, text that is not JSON, JSON that is not an object, a payload cut short, a
    // payload without its signature, an unknown store, and an Apple receipt without a payload.
    // Each must give an empty result and not an exception.
    for (const char* bad : {"", "not json", "[]", R"({"Store":"GooglePlay","Payload":"{oops"})",
                            R"({"Store":"GooglePlay","Payload":"{\"json\":\"{}\"}"})", R"({"Store":"Other"})",
                            R"({"Store":"AppleAppStore","TransactionID":"9"})"}) {
        EXPECT_FALSE(ParseReceipt(bad, product)) << bad;
    }
    // A parser that called itself for each bracket could run out of stack on 100,000 of them, so
    // this has to be turned down like any other bad text.
    std::string deep(100000, '[');
    EXPECT_FALSE(ParseReceipt(deep, product));
}

TEST(ReceiptTest, PurchaseTimeBucketsFollowThePlayTime) {
    // A bucket starts at its own minute: 299 seconds still belongs to 0 and 300 opens 5. 899
    // seconds is one short of 15 minutes and stays in 10, and 1799 stays in 25. From 1800 on there
    // is one last bucket, so two hours gives the same name as half an hour.
    for (const auto& [seconds, name] : std::vector<std::pair<int, std::string>>{{0, "purchase_0_min"},
                                                                              {299, "purchase_0_min"},
                                                                              {300, "purchase_5_min"},
                                                                              {899, "purchase_10_min"},
                                                                              {1799, "purchase_25_min"},
                                                                              {1800, "purchase_30_min"},
                                                                              {7200, "purchase_30_min"}}) {
        EXPECT_EQ(PurchaseController::PurchaseTimeEventName(seconds), name) << seconds;
    }
}

}  // namespace
}  // namespace game::test
