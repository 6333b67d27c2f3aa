#include "game/persistence/GameSaveManager.h"
#include "game/progression/influence/InfluenceRewardManager.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/screens/InfluenceRewardPopup.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The game opened with a link, in the main menu of its first level, the link checked.
class LinkedGame : public testing_game::HeadlessGame {
public:
    explicit LinkedGame(const std::string& link)
        : HeadlessGame([link](SessionOptions& options) { options.deeplink = link; }) {
        Start();
    }

    void Start() {
        BootToFirstLevel();
        // The link is checked right after the first load; the popup opens on the next frames.
        Run(0.5);
    }
    bool InMainMenu() { return StateIs(GameState::MainMenu); }
    GameSaveManager& Saves() { return Find<GameSaveManager>(); }
    InfluenceRewardManager& Manager() { return Find<InfluenceRewardManager>(); }
    InfluenceRewardPopup& Popup() { return Find<InfluenceRewardPopup>(); }
    double Coins() { return Saves().GetCurrency(CurrencyType::Soft); }
    double Blocks() { return Saves().GetCurrency(CurrencyType::Hard); }
    size_t LinksRecorded() { return VexaroContext::Current()->Recorder("attribution").EventsNamed("deeplink").size(); }
};

TEST(InfluenceRewardTest, ACodePaysOnceAcrossRestartsAndEachCodeOnItsOwn) {
    LinkedGame game("brimwarden://reward?code=ABC");
    ASSERT_TRUE(game.InMainMenu());
    EXPECT_EQ(game.LinksRecorded(), 1u) << "the link goes to the attribution SDK";
    EXPECT_EQ(game.Coins(), 1000.0);
    EXPECT_TRUE(game.Popup().Opened());
    EXPECT_EQ(game.Popup().ShownText(), "Code ABC\n+1K coins");
    EXPECT_EQ(game.Manager().CheckAttributionDeeplink(), InfluenceRewardManager::Outcome::NoLink)
        << "the launch link is checked once per run";
    EXPECT_EQ(game.Manager().Check("brimwarden://reward?code=ABC"), InfluenceRewardManager::Outcome::AlreadyPaid);
    EXPECT_EQ(game.Coins(), 1000.0);

    // The same link at the next start.
    game.Shutdown();
    game.Start();
    EXPECT_EQ(game.Coins(), 1000.0) << "the same code after a restart pays nothing";
    EXPECT_FALSE(game.Popup().Opened());
    EXPECT_EQ(game.Saves().Data().RedeemedCodes, std::vector<std::string>{"ABC"});
    // A new game on the same install keeps the codes it paid.
    game.Saves().Reset();
    EXPECT_EQ(game.Manager().Check("brimwarden://reward?code=ABC"), InfluenceRewardManager::Outcome::AlreadyPaid);

    EXPECT_EQ(game.Manager().Check("brimwarden://reward?code=KNIGHT25"), InfluenceRewardManager::Outcome::Paid);
    EXPECT_EQ(game.Coins(), 2500.0);
    EXPECT_EQ(game.Blocks(), 100.0);
    EXPECT_EQ(game.Popup().ShownText(), "Code KNIGHT25\n+2.5K coins\n+100 blocks");
}

struct Ignored {
    std::string link;
    InfluenceRewardManager::Outcome outcome;
};

// Unknown codes and links that are not exactly a reward link with one code pay nothing, and the
// game goes on. One game takes the whole table; nothing of it may have paid at the end.
TEST(InfluenceRewardTest, UnknownAndMalformedLinksPayNothing) {
    using Outcome = InfluenceRewardManager::Outcome;
    const Ignored table[] = {
        {"brimwarden://reward?code=NOBODY", Outcome::UnknownCode},
        {"brimwarden://reward?code=abc", Outcome::UnknownCode},
        {"brimwarden://reward", Outcome::Malformed},
        {"brimwarden://reward?from=ABC", Outcome::Malformed},
        {"brimwarden://reward?code=ABC&from=x", Outcome::Malformed},
        {"brimwarden://reward?code=ABC&code=ABC", Outcome::Malformed},
        {"brimwarden://shop?code=ABC", Outcome::Malformed},
        {"brimwarden://reward/../SaveData.json?code=ABC", Outcome::Malformed},
        {"brimwarden://reward?code=../../SaveData.json", Outcome::Malformed},
        {"brimwarden://reward?code=ABC;sh", Outcome::Malformed},
        {"brimwarden:reward?code=ABC", Outcome::Malformed},
        {"file:///tmp/x?code=ABC", Outcome::Malformed},
        {"brimwarden://reward?code=" + std::string(5000, 'A'), Outcome::Malformed},
    };
    LinkedGame game("brimwarden://reward?code=%00ABC");
    ASSERT_TRUE(game.InMainMenu()) << "a bad launch link does not stop the game";
    EXPECT_FALSE(game.Popup().Opened());
    for (const Ignored& row : table) {
        EXPECT_EQ(game.Manager().Check(row.link), row.outcome) << row.link.substr(0, 60);
    }
    EXPECT_EQ(game.Coins(), 0.0);
    EXPECT_EQ(game.Blocks(), 0.0);
    EXPECT_TRUE(game.Saves().Data().RedeemedCodes.empty());
    EXPECT_FALSE(game.Popup().Opened());
}

}  // namespace
}  // namespace game
