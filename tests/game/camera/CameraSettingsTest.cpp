/*
 * Reads camera settings from the shipped file, from JSON text and from a broken file on disk, and
 * checks both the values and the way errors are reported. Read throws an error that names the file
 * and the field, while Load logs the error and returns the built-in settings. A log recorder has
 * to exist before the load whose messages it is to catch.
 */
#include "engine/content/ContentNode.h"
#include "engine/json/SafeJson.h"
#include "game/core/camera/CameraSettings.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

CameraSettings ReadText(const std::string& text) {
    nlohmann::ordered_json document;
    std::string error;
    // A syntax error throws a plain runtime_error, which the ContentError handler below does not
    // catch, so a typo in a test text cannot pass as a refused entry.
    if (!engine::ParseJsonSafe(text, document, error)) throw std::runtime_error(error);
    return CameraSettings::Read(engine::ContentNode(document, "Cameras.json"));
}

TEST(CameraSettingsTest, TheShippedRigReadsCleanlyWithTheZoomOfTheGame) {
    testing_support::LogRecorder log;
    const CameraSettings settings = CameraSettings::LoadDefault();
    // front() is evaluated only when the check fails, and then there is a message to show.
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().text;
    EXPECT_FLOAT_EQ(settings.ZoomDuration, 2.0f);
    EXPECT_FLOAT_EQ(settings.ZoomSpeed, 5.0f);
    EXPECT_FLOAT_EQ(settings.ZoomFieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(settings.ZoomCooldown, 7.5f);
    // Every view of the game is its own.
    for (size_t a = 0; a < settings.Cameras.size(); ++a) {
        // Starting at a + 1 compares each pair once and never a camera with itself.
        for (size_t b = a + 1; b < settings.Cameras.size(); ++b) {
            EXPECT_GT(glm::length(settings.Cameras[a].Position - settings.Cameras[b].Position), 0.5f) << a << " " << b;
        }
    }
}

TEST(CameraSettingsTest, APairWithoutABlendOfItsOwnTakesTheDefault) {
    const CameraSettings settings =
        ReadText(R"({"defaultBlendSeconds": 0.7, "blends": [{"from": "Gameplay", "to": "LevelFail", "seconds": 1.2}]})");
    EXPECT_FLOAT_EQ(settings.BlendSeconds(CameraType::Gameplay, CameraType::LevelFail), 1.2f);
    // Blends are directional: Gameplay to LevelFail has 1.2, the way back has no entry and takes
    // 0.7.
    EXPECT_FLOAT_EQ(settings.BlendSeconds(CameraType::LevelFail, CameraType::Gameplay), 0.7f);
}

TEST(CameraSettingsTest, BadEntriesAreRefusedNamingTheField) {
    // The second value only has to occur somewhere in the message, so zoom would also match
    // zoom.slow.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"blends": [{"from": "Gamplay", "to": "Meta"}]})", "blends[0].from"},
        {R"({"blends": [{"from": "Meta", "to": "Shop", "seconds": -1}]})", "blends[0].seconds"},
        {R"({"zoom": {"duration": 0}})", "zoom.duration"},
        {R"({"zoom": {"fieldOfView": 180}})", "zoom.fieldOfView"},
        {R"({"zoom": {"slow": 0.3}})", "zoom"},
        {R"({"noise": {"positionAmplitude": [1, 2]}})", "noise.positionAmplitude"},
        {R"({"nearClip": 10, "farClip": 5})", "farClip"},
        {R"({"cameras": {"Lobby": {}}})", "cameras.Lobby"},
        {R"({"cameras": {"Meta": {"orthographicSize": 0}}})", "cameras.Meta.orthographicSize"},
        {R"({"cameras": {"Shop": {"position": [0, 1, 0], "lookAt": [0, 1, 0]}}})", "cameras.Shop"},
        {R"({"cameras": {"Gameplay": {"fov": 60}}})", "cameras.Gameplay"},
        {R"({"lens": {}})", ""},
    };
    for (const auto& [text, field] : cases) {
        try {
            ReadText(text);
            // ADD_FAILURE does not stop the test, so the remaining texts are still tried.
            ADD_FAILURE() << text << " was accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Cameras.json");
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

TEST(CameraSettingsTest, ABrokenFileFallsBackToTheBuiltInRig) {
    testing_support::TemporaryFolder folder;
    testing_support::WriteText(folder.Path() / "Cameras.json", R"({"zoom": {"speed": "fast"}})");
    testing_support::LogRecorder log;
    const CameraSettings settings = CameraSettings::Load(folder.Path() / "Cameras.json");
    EXPECT_FLOAT_EQ(settings.ZoomSpeed, CameraSettings().ZoomSpeed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "zoom.speed"));
}

}  // namespace
}  // namespace game
