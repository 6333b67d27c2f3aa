/*
 * These tests pin how the sound settings are read from JSON and what happens when the JSON is bad.
 * Text goes through ReadText straight to AudioSettings::Read, which throws on a bad entry, while
 * Load and LoadDefault work on files and turn a failure into built-in values plus a log message. A
 * default-constructed AudioSettings serves as the reference for those built-in values. The shipped
 * settings are also checked against the clip names that the synthesiser can make.
 */
#include "engine/audio/ClipSynth.h"
#include "engine/content/ContentNode.h"
#include "engine/json/SafeJson.h"
#include "game/common/audio/AudioSettings.h"
#include "game/common/audio/SoundRecipes.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

// A syntax error leaves here as a plain std::runtime_error, which the ContentError handler in the
// bad-entries test does not catch. A malformed case therefore fails that test instead of passing
// as a refused field.
AudioSettings ReadText(const std::string& text) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ParseJsonSafe(text, document, error)) throw std::runtime_error(error);
    return AudioSettings::Read(engine::ContentNode(document, "Audio.json"));
}

TEST(AudioSettingsTest, TheShippedFileNamesASynthesisedClipForEverySound) {
    testing_support::LogRecorder log;
    const AudioSettings settings = AudioSettings::LoadDefault();
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().text;
    const std::vector<std::string_view> names = engine::ClipSynth(SoundRecipes::All()).Names();
    auto known = [&](const std::string& clip) { return std::find(names.begin(), names.end(), clip) != names.end(); };
    EXPECT_TRUE(known(settings.MusicClip));
    for (GameSound sound : AllGameSounds()) EXPECT_TRUE(known(settings.Of(sound).Clip)) << SoundKey(sound);
}

TEST(AudioSettingsTest, ASoundLeftOutKeepsItsBuiltInSettings) {
    const AudioSettings settings = ReadText(R"({"sounds": {"coinCollected": {"volume": 0.25}}})");
    // Only the volume is given, so the clip of the same entry has to come from the defaults:
    // merging works per field, not per sound.
    EXPECT_EQ(settings.Of(GameSound::CoinCollected).Clip, AudioSettings().Of(GameSound::CoinCollected).Clip);
    EXPECT_FLOAT_EQ(settings.Of(GameSound::CoinCollected).Volume, 0.25f);
    EXPECT_EQ(settings.Of(GameSound::Win).Clip, AudioSettings().Of(GameSound::Win).Clip);
}

TEST(AudioSettingsTest, BadEntriesAreRefusedNamingTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sounds": {"coinCollectd": {"clip": "Coin"}}})", "sounds.coinCollectd"},
        {R"({"sounds": {"win": {"volume": 1.5}}})", "sounds.win.volume"},
        {R"({"sounds": {"win": {"pitch": 0}}})", "sounds.win.pitch"},
        {R"({"sounds": {"win": {"clip": ""}}})", "sounds.win.clip"},
        {R"({"sounds": {"win": {"loud": true}}})", "sounds.win"},
        {R"({"music": {"clip": 3}})", "music.clip"},
        {R"({"sounds": []})", "sounds"},
        {R"({"tempo": 120})", ""},
    };
    for (const auto& [text, field] : cases) {
        try {
            ReadText(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Audio.json");
            // The message only has to contain the path, so its other wording may change freely.
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

TEST(AudioSettingsTest, AnUnreadableFileFallsBackToTheBuiltInSounds) {
    testing_support::TemporaryFolder folder;
    // This is valid JSON with a volume out of range, so the fallback covers refused values as well
    // as files that cannot be opened.
    testing_support::WriteText(folder.Path() / "Audio.json", R"({"sounds": {"win": {"volume": 7}}})");
    testing_support::LogRecorder log;
    const AudioSettings bad = AudioSettings::Load(folder.Path() / "Audio.json");
    EXPECT_FLOAT_EQ(bad.Of(GameSound::Win).Volume, AudioSettings().Of(GameSound::Win).Volume);
    const AudioSettings missing = AudioSettings::Load(folder.Path() / "Missing.json");
    EXPECT_EQ(missing.MusicClip, "Music");
    // One message for each failed load, the refused file and the absent one.
    EXPECT_EQ(log.Messages().size(), 2u);
}

}  // namespace
}  // namespace game
