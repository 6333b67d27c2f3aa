/*
 * Checks that a quality preference written directly takes effect by the next tick, and that
 * setting the quality through the systems stores the preference at once.
 */
#include "game/base/GameSystems.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game {
namespace {

class GameSystemsTest : public ::testing::Test {
protected:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brim-systems-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so pattern holds the real folder
        // name afterwards.
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
    ~GameSystemsTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = MakeFolder();
    engine::World world;
};

TEST_F(GameSystemsTest, TheRenderQualityFollowsItsPreferenceFromTheNextFrame) {
    GameSystems systems(world, GameSystems::Options{true, folder});
    world.Tick(1.0f / 60);
    EXPECT_EQ(systems.RenderQuality(), engine::RenderQuality::High) << "high until chosen";
    systems.Prefs().SetInt(GameSystems::kHighQualityKey, 0);  // as a settings switch does
    world.Tick(1.0f / 60);
    EXPECT_EQ(systems.RenderQuality(), engine::RenderQuality::Low);
    systems.SetRenderQuality(engine::RenderQuality::High);
    // The fallback of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(systems.Prefs().GetInt(GameSystems::kHighQualityKey, -1), 1);
    world.Tick(1.0f / 60);
    EXPECT_EQ(systems.RenderQuality(), engine::RenderQuality::High);
}

}  // namespace
}  // namespace game
