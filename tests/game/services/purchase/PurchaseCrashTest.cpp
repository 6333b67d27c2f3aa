/*
 * Kills a playing process at a random moment, again and again, and checks that the next start puts
 * everything right. A forked child buys, restores and relaunches in a folder of its own until the
 * parent sends SIGKILL. The parent then opens the same folder, lets the store settle, and compares
 * the store's transactions with the grants, coins and flags in the save and preferences. Every
 * paid transaction must have been granted exactly once, and the files left behind must still
 * parse.
 */
#include "tests/game/services/purchase/StoreWorld.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <set>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace game::test {
namespace {

constexpr const char* kProducts[] = {"removeads", "dailycoins", "allskins"};
// Purchased is listed twice, so an even pick among the five succeeds two times in five.
constexpr StoreSettings::Outcome kOutcomes[] = {StoreSettings::Outcome::Purchased, StoreSettings::Outcome::Purchased,
                                                StoreSettings::Outcome::Failed, StoreSettings::Outcome::Cancelled,
                                                StoreSettings::Outcome::Pending};

// How many kill-and-restart sequences to play: a few hundred in the suite, and as many as
// BRIM_PURCHASE_SEQUENCES asks for (`make purchase-stress` plays 10,000).
int SequenceCount() {
    // A variable that is unset, not a number, zero or negative falls back to 300.
    const char* text = std::getenv("BRIM_PURCHASE_SEQUENCES");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 300;
}

// Files are written as fast as memory takes them, so thousands of runs fit in a test; a kill of
// the process, unlike a power cut, loses nothing the kernel already holds.
std::filesystem::path FastTemporaryFolder() {
    // The overload with an error code reports a missing folder as false instead of throwing.
    std::error_code ignored;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "brim-store-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
    // string.
    return ::mkdtemp(pattern.data());
}

// A player's session of random purchases, restores and restarts, until it is killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, uint64_t seed) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Random random(seed);
    StoreWorld world({}, folder);
    for (int step = 0; step < 12; ++step) {
        world.StoreReady();
        // Of ten equally likely values, 0 to 6 buy, 7 and 8 restore, and 9 relaunches.
        const int action = random.Range(0, 10);
        if (action < 7) {
            world.Store().Settings().HeadlessOutcome = kOutcomes[random.Range(0, 5)];
            world.Controller().YourProductBuy(kProducts[random.Range(0, 3)]);
        } else if (action < 9) {
            world.Controller().RestorePurchase();
        } else {
            world.Relaunch();
        }
        world.Settle();
    }
    ::_exit(0);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(PurchaseCrashTest, KilledAtAnyMomentNoPurchaseIsGrantedTwiceOrLost) {
    const int sequences = SequenceCount();
    engine::Random random(20261230);
    int killed = 0;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        const std::filesystem::path folder = FastTemporaryFolder();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns from this call, so it cannot run the parent's checks. The seed
        // is drawn from the child's copy of the generator; the parent's own moves on with the
        // delay below, which gives the next child a different seed.
        if (child == 0) PlayUntilKilled(folder, random.NextU64());
        // A delay from 0 to just under 40 ms, drawn in microseconds and turned into nanoseconds,
        // lands the kill anywhere from start-up to the middle of the session.
        const timespec delay{0, static_cast<long>(random.Range(0, 40000)) * 1000L};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that finished its twelve steps before the signal exits normally and is not
        // counted.
        killed += WIFSIGNALED(status) ? 1 : 0;
        {
            // The inner block closes this world before the files are read and the folder is
            // removed.
            StoreWorld world({}, folder);
            ASSERT_TRUE(world.StoreReady());
            world.Settle();
            std::map<std::string, int> paidFor;
            std::set<std::string> paidIds;
            for (const auto& transaction : world.Store().Transactions()) {
                // A pending transaction is not paid yet, so no grant is expected for it.
                if (transaction.State == LocalStoreSdk::TransactionState::Pending) continue;
                ASSERT_EQ(transaction.State, LocalStoreSdk::TransactionState::Finished) << "sequence " << sequence;
                ++paidFor[transaction.ProductId];
                paidIds.insert(transaction.Id);
            }
            const auto& granted = world.Saves().Data().GrantedPurchases;
            const std::set<std::string> grantedIds(granted.begin(), granted.end());
            // The set drops repeated ids, so a smaller size means that the save lists one twice.
            ASSERT_EQ(grantedIds.size(), granted.size()) << "a transaction granted twice, sequence " << sequence;
            // An id missing from the grants is a lost purchase, and an extra one is goods without
            // a payment.
            ASSERT_EQ(grantedIds, paidIds) << "sequence " << sequence;
            // Each coin pack adds 100,000 coins, so three paid packs must give exactly 300,000.
            const int coinPacks = paidFor.contains("dailycoins") ? paidFor.at("dailycoins") : 0;
            ASSERT_EQ(world.Coins(), 100000.0 * coinPacks) << "sequence " << sequence;
            for (const auto& [product, count] : paidFor) ASSERT_EQ(world.Prefs().GetInt(product), 1) << product;
        }
        // An early kill may leave some files unwritten, but one that exists must be complete JSON.
        for (const char* file : {"SaveData.json", "prefs.json", "store.json"}) {
            if (std::filesystem::exists(folder / file)) {
                ASSERT_NO_THROW(ReadJson(folder / file)) << file;
            }
        }
        std::filesystem::remove_all(folder);
    }
    // Without a single kill the checks above would have proved nothing about crashes.
    EXPECT_GT(killed, 0);
}

}  // namespace
}  // namespace game::test
