#include "engine/core/World.h"
#include "game/base/GameState.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/influence/InfluenceRewardManager.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/session/GameSession.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/screens/InfluenceRewardPopup.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// One headless game on a data folder, opened with a link, run until its main menu is up.
class LinkedGame {
public:
    LinkedGame(const std::filesystem::path& dataDir, const std::string& link) {
        SessionOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.deeplink = link;
        _session = std::make_unique<GameSession>(options);
        _session->Boot();
        for (int frame = 0; frame < 3600 && !InMainMenu(); ++frame) _session->Step();
        // The link is checked right after the first load; the popup opens on the next frames.
        for (int frame = 0; frame < 30; ++frame) _session->Step();
    }

    bool InMainMenu() {
        auto* state = _session->GetWorld().FindFirstOfType<GameStateManager>(true);
        return state && state->CurrentGameState() == GameState::MainMenu;
    }
    GameSaveManager& Saves() { return *_session->GetWorld().FindFirstOfType<GameSaveManager>(true); }
    InfluenceRewardManager& Manager() { return *_session->GetWorld().FindFirstOfType<InfluenceRewardManager>(true); }
    InfluenceRewardPopup& Popup() { return *_session->GetWorld().FindFirstOfType<InfluenceRewardPopup>(true); }
    double Coins() { return Saves().GetCurrency(CurrencyType::Soft); }
    double Blocks() { return Saves().GetCurrency(CurrencyType::Hard); }
    size_t LinksRecorded() { return VexaroContext::Current()->Recorder("attribution").EventsNamed("deeplink").size(); }

private:
    std::unique_ptr<GameSession> _session;
};

TEST(InfluenceRewardTest, ACodePaysOnceAcrossRestartsAndEachCodeOnItsOwn) {
    testing_support::TempContentFolder data;
    {
        LinkedGame game(data.Path(), "brimwarden://reward?code=ABC");
        ASSERT_TRUE(game.InMainMenu());
        EXPECT_EQ(game.LinksRecorded(), 1u) << "the link goes to the attribution SDK";
        EXPECT_EQ(game.Coins(), 1000.0);
        EXPECT_TRUE(game.Popup().Opened());
        EXPECT_EQ(game.Popup().ShownText(), "Code ABC\n+1K coins");
        EXPECT_EQ(game.Manager().CheckAttributionDeeplink(), InfluenceRewardManager::Outcome::NoLink)
            << "the launch link is checked once per run";
        EXPECT_EQ(game.Manager().Check("brimwarden://reward?code=ABC"), InfluenceRewardManager::Outcome::AlreadyPaid);
        EXPECT_EQ(game.Coins(), 1000.0);
    }
    {
        LinkedGame again(data.Path(), "brimwarden://reward?code=ABC");
        EXPECT_EQ(again.Coins(), 1000.0) << "the same code after a restart pays nothing";
        EXPECT_FALSE(again.Popup().Opened());
        EXPECT_EQ(again.Saves().Data().RedeemedCodes, std::vector<std::string>{"ABC"});
        // A new game on the same install keeps the codes it paid.
        again.Saves().Reset();
        EXPECT_EQ(again.Manager().Check("brimwarden://reward?code=ABC"), InfluenceRewardManager::Outcome::AlreadyPaid);
    }
    {
        LinkedGame other(data.Path(), "brimwarden://reward?code=KNIGHT25");
        EXPECT_EQ(other.Coins(), 2500.0);
        EXPECT_EQ(other.Blocks(), 100.0);
        EXPECT_EQ(other.Popup().ShownText(), "Code KNIGHT25\n+2.5K coins\n+100 blocks");
    }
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
    testing_support::TempContentFolder data;
    LinkedGame game(data.Path(), "brimwarden://reward?code=%00ABC");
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
