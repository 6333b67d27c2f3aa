/*
 * Opens and closes the pause menu in a running headless game, using the same button a player would
 * press. It also checks that the button cannot be found while the menu is closed.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "game/session/GameSession.h"
#include "game/ui/PauseMenu.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

TEST(PauseMenuTest, OpensOverTheGameAndItsResumeButtonClosesIt) {
    testing_support::TemporaryFolder dataDir;
    SessionOptions options;
    options.dataDir = dataDir.Path();
    {
        // The inner block ends the session before the data folder is removed.
        GameSession session(options);
        session.Boot();
        for (int frame = 0; frame < 120; ++frame) session.Step();
        auto* menu = session.GetWorld().FindFirstOfType<PauseMenu>(true);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->IsOpen());
        EXPECT_EQ(engine::UiQuery::FindButton(session.GetWorld(), "ResumeButton"), nullptr) << "hidden while closed";
        menu->Toggle();
        session.Step();
        ASSERT_TRUE(menu->IsOpen());
        // Looked up again because the earlier search, with the menu closed, found nothing.
        engine::Button* resume = engine::UiQuery::FindButton(session.GetWorld(), "ResumeButton");
        ASSERT_NE(resume, nullptr);
        resume->Click();
        // No frame is run after the click, so the menu has to close within the click itself.
        EXPECT_FALSE(menu->IsOpen());
    }
}

}  // namespace
}  // namespace game
