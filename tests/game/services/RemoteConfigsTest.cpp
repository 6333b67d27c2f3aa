/*
 * Checks where a remote setting comes from: the override file in the data folder first, then the
 * defaults in the content, then the value the caller passes. Typed reads convert what they can and
 * otherwise fall back to the caller's value. The static accessors answer from the live context.
 */
#include "ServicesTestWorld.h"

#include "game/services/config/RemoteConfigs.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game::test {
namespace {

TEST(RemoteConfigsTest, ServesContentDefaultsWithTheDataFolderOverridesOnTop) {
    TempFolder data;
    std::ofstream(data.Path() / "remote_config.json")
        << R"({"CamDam_v14": 2, "CameraABTest_v1": "1", "Speed": 1.5, "Name": "blue", "Broken": [1]})";
    TestContent content;
    content.Write("RemoteConfig.json", {{"CamDam_v14", 0}, {"InGameAds_v1", 1}, {"Speed", 1.0}, {"Label", 3}});
    engine::Preferences prefs(data.Path() / "prefs.json");
    VexaroContextOptions options;
    options.DataFolder = data.Path();
    options.ContentRoot = content.Root();
    options.Preferences = &prefs;
    LogCapture logs;
    VexaroContext context(options);

    EXPECT_EQ(RemoteConfigs::CamDam_v14(), 2) << "the override wins";
    EXPECT_EQ(RemoteConfigs::CameraABTest(), 1) << "a number written as text";
    EXPECT_EQ(RemoteConfigs::InGameAdsEnabled(), 1) << "a default the override does not touch";
    EXPECT_FLOAT_EQ(RemoteConfigs::GetFloat("Speed", 0.0f), 1.5f);
    EXPECT_EQ(RemoteConfigs::GetString("Name", ""), "blue");
    // Label is the number 3 in the content and is read here as text.
    EXPECT_EQ(RemoteConfigs::GetString("Label", ""), "3");
    EXPECT_EQ(RemoteConfigs::GetInt("Name", 7), 7) << "a text that is no number keeps the default";
    EXPECT_TRUE(logs.Contains("Remote setting Name is not a whole number"));
    EXPECT_EQ(RemoteConfigs::GetInt("Missing", 4), 4);
    // An array is no setting: it is reported in the log and the caller's 5 comes back.
    EXPECT_EQ(RemoteConfigs::GetInt("Broken", 5), 5);
    EXPECT_TRUE(logs.Contains("remote_config.json: Broken must be a number, a text or a flag"));
    EXPECT_TRUE(RemoteConfigs::IsReady());
    // The type of the default picks the reading: 0 a whole number, "red" a text, 0.5f a float.
    EXPECT_EQ(RemoteConfigs::Get("CamDam_v14", 0), 2);
    EXPECT_EQ(RemoteConfigs::Get("Name", "red"), "blue");
    EXPECT_FLOAT_EQ(RemoteConfigs::Get("Speed", 0.5f), 1.5f);
}

TEST(RemoteConfigsTest, AnUnreadableOverrideOrNoServicesLeaveTheDefaults) {
    // Must come before the world below exists, since its context would answer instead.
    EXPECT_EQ(RemoteConfigs::CamDam_v14(), 0) << "no services layer: the caller's default";
    EXPECT_FALSE(RemoteConfigs::IsReady());

    ServicesTestWorld world;
    std::ofstream(world.DataFolder() / "remote_config.json") << "{\"CamDam_v14\": ";
    // The new context is built over the same data folder and so meets the broken file.
    world.Relaunch();
    EXPECT_EQ(RemoteConfigs::CamDam_v14(), 0);
    EXPECT_TRUE(world.Logs().Contains("remote_config.json", engine::LogLevel::Error));
}

}  // namespace
}  // namespace game::test
