#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "game/session/GameSession.h"
#include "game/ui/PauseMenu.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

TEST(PauseMenuTest, OpensOverTheGameAndItsResumeButtonClosesIt) {
    const auto dataDir = std::filesystem::temp_directory_path() / "brim-pause-menu";
    std::filesystem::remove_all(dataDir);
    SessionOptions options;
    options.dataDir = dataDir;
    {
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
        engine::Button* resume = engine::UiQuery::FindButton(session.GetWorld(), "ResumeButton");
        ASSERT_NE(resume, nullptr);
        resume->Click();
        EXPECT_FALSE(menu->IsOpen());
    }
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace game
