/*
 * Checks level, environment and sequence content by running the readers on real files, in two
 * ways. The first two tests mount the engine's own content root and expect its files to read
 * without an error, then pin a few facts about the sequence. The parameterised test writes a small
 * folder with valid helper files and one broken file, and expects an engine::ContentError whose
 * file, field and problem match its table row. Both ways go through MountContent, so keys resolve
 * alike, and read with LoadNow, so no world or frame loop is needed.
 */
#include "engine/content/AssetLoader.h"
#include "engine/content/ContentRoot.h"
#include "game/core/LevelManager.h"
#include "game/core/level/EnvironmentFileReader.h"
#include "game/core/level/LevelFileReader.h"
#include "game/core/level/LevelSequenceReader.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace game {
namespace {

// Ties each key prefix to its folder below root, so the key "Levels/Good" finds levels/Good.json.
// The prefix is capitalised and the folder is not, which matters where file names are
// case-sensitive.
void MountContent(engine::AssetLoader& assets, const std::filesystem::path& root) {
    assets.Mount("Levels", root / "levels");
    assets.Mount("Environments", root / "environments");
}

// Every level and environment the game ships must read without error; a failure names the file
// and the field.
TEST(ContentCheckTest, EveryShippedLevelAndEnvironmentReads) {
    engine::AssetLoader assets;
    MountContent(assets, engine::ContentRoot::Path());
    const std::vector<std::string> levels = assets.KeysUnder("Levels");
    const std::vector<std::string> environments = assets.KeysUnder("Environments");
    // With nothing listed, the loops below would pass without reading a single file, so an empty
    // listing has to stop the test here.
    ASSERT_FALSE(levels.empty());
    ASSERT_FALSE(environments.empty());
    for (const std::string& key : levels) {
        // The sequence lies under the same prefix as the levels but has its own format and reader;
        // the next test covers it.
        if (key == LevelManager::kDefaultSequenceKey) continue;
        try {
            // A level may name a custom environment by key, and the UnknownCustomEnvironment case
            // below expects an unknown key to be refused. Both folders therefore have to be
            // mounted before a level is read.
            LevelFileReader::Read(assets.LoadNow(key), assets);
        } catch (const engine::ContentError& error) {
            // ADD_FAILURE records the error and lets the loop go on, so one run lists all the
            // broken levels instead of stopping at the first.
            ADD_FAILURE() << error.what();
        }
    }
    for (const std::string& key : environments) {
        try {
            EnvironmentFileReader::Read(*assets.LoadNow(key));
        } catch (const engine::ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(ContentCheckTest, TheShippedSequenceHasItsListsAndCoversEveryLevelTypeInTheRepeatingOnes) {
    engine::AssetLoader assets;
    MountContent(assets, engine::ContentRoot::Path());
    LevelSequence sequence;
    try {
        sequence = LevelSequenceReader::Read(*assets.LoadNow(LevelManager::kDefaultSequenceKey), assets);
    } catch (const engine::ContentError& error) {
        // FAIL leaves the test, unlike ADD_FAILURE above, because the checks below would otherwise
        // look at a default-constructed sequence.
        FAIL() << error.what();
    }
    // These sizes are pinned to the shipped sequence, so adding or removing a level there means
    // changing the number here too.
    EXPECT_EQ(sequence.TutorialLevels.size(), 3u);
    EXPECT_EQ(sequence.StartingLevels.size(), 5u);
    EXPECT_EQ(sequence.RandomLevels.size(), 8u);
    // The set drops duplicates, so the eight entries may share types. Its size reaches
    // kLevelTypeCount when each level type occurs at least once.
    std::set<LevelType> types;
    for (const LevelEntry& entry : sequence.RandomLevels) types.insert(entry.Type);
    EXPECT_EQ(types.size(), static_cast<size_t>(kLevelTypeCount));
    EXPECT_TRUE(sequence.DebugLevel.empty());
    EXPECT_FALSE(sequence.DebugEnvironment);

    ASSERT_EQ(sequence.EnvironmentDatas.size(), 3u);
    // A look is seven floats: sky red, green and blue, light red, green and blue, then intensity.
    // Vectors compare element by element, so two environments fall together in the set only if all
    // seven are equal; a different intensity alone keeps them apart. Sky alpha and light direction
    // are not compared.
    std::set<std::vector<float>> looks;
    for (const EnvironmentData& record : sequence.EnvironmentDatas) {
        const EnvironmentFile environment = EnvironmentFileReader::Read(*assets.LoadNow(record.EnvironmentPrefab));
        // The sky may be absent and the next line dereferences it, so this has to be a fatal
        // check; record.Name tells which environment lacks it.
        ASSERT_TRUE(environment.Sky) << record.Name;
        const glm::vec4 sky = environment.Sky->Colour;
        const glm::vec3 light = environment.DirectionalLight.Colour;
        looks.insert({sky.r, sky.g, sky.b, light.r, light.g, light.b, environment.DirectionalLight.Intensity});
    }
    EXPECT_EQ(looks.size(), 3u) << "each environment has its own sky and light";
}

// One broken file and the error it must give. The field has to match exactly, while the problem
// only has to occur somewhere in the message. The name also becomes the test's suffix, so it must
// be unique and a valid GoogleTest name, without spaces.
struct BadFile {
    const char* name;
    const char* file;  // relative to the content folder
    const char* text;
    // Path to the value at fault, with array indexes counted from zero: objects[0].position is the
    // position of the first object.
    const char* field;
    const char* problem;
};

class ContentCheckErrorTest : public ::testing::TestWithParam<BadFile> {};

// Pieces of a valid level: kPlayer is a key with its value, while kEnemy is a bare object to be
// put into the objects array.
constexpr const char* kPlayer = R"("player": {"template": "Player/Hero", "position": [0, 0, 0]})";
constexpr const char* kEnemy = R"({"template": "Enemies/Swordsman", "position": [0, 0, 8]})";

// Each bad file is reported with its own name and the field at fault.
TEST_P(ContentCheckErrorTest, NamesTheFileAndTheField) {
    const BadFile& bad = GetParam();
    testing_support::TempContentFolder folder;
    // Meadow and Good are valid so that the sequence cases have something to refer to. In
    // UnknownLevelInSequence, startingLevels[0] resolves to Good, which leaves startingLevels[1]
    // as the entry at fault.
    folder.Write("environments/Meadow.json", R"({"ambient": [0.5, 0.5, 0.5],
        "directionalLight": {"direction": [0, -1, 0], "colour": [1, 1, 1], "intensity": 1},
        "geometry": [{"position": [0, 0, 0], "size": [1, 1, 1]}]})");
    // The first piece has to be a std::string, since two character pointers cannot be joined with
    // +. The one enemy is there because a level without any is refused.
    folder.Write("levels/Good.json", std::string(R"({"type": "Default", )") + kPlayer + R"(, "objects": [)" + kEnemy + "]}");
    // Write returns the full path, which gives the stem for the key and is what error.File() is
    // compared with.
    const std::filesystem::path path = folder.Write(bad.file, bad.text);
    engine::AssetLoader assets;
    MountContent(assets, folder.Path());
    const std::string stem = path.stem().string();
    try {
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the file is in environments/. If not, the stem LevelSequence picks the sequence reader
        // and any other stem is read as a level: levels/L.json becomes the key Levels/L.
        if (std::string(bad.file).rfind("environments/", 0) == 0) {
            EnvironmentFileReader::Read(*assets.LoadNow("Environments/" + stem));
        } else if (stem == "LevelSequence") {
            LevelSequenceReader::Read(*assets.LoadNow("Levels/" + stem), assets);
        } else {
            LevelFileReader::Read(assets.LoadNow("Levels/" + stem), assets);
        }
        // Reached only when the reader throws nothing, which is wrong for all of the cases.
        FAIL() << "no error for " << bad.name;
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), path.string()) << error.what();
        EXPECT_EQ(error.Field(), bad.field) << error.what();
        EXPECT_NE(error.Problem().find(bad.problem), std::string::npos) << error.what();
    }
}

// Some cases also fix the order of the reader's checks. UnknownLevelType, MissingPlayerPosition,
// UnknownCustomEnvironment and TemplateWithoutCategory have an empty objects list, which breaks
// the enemy rule as well, yet they expect the error on the type, player or environment.
// MisspeltField has no objects at all, yet expects the unknown name to be reported. Counting
// enemies before those checks would change the reported field.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheckErrorTest,
    ::testing::Values(
        BadFile{"UnknownLevelType", "levels/L.json",
                R"({"type": "Dragon", "player": {"template": "Player/Hero", "position": [0, 0, 0]}, "objects": []})",
                "type", "unknown level type \"Dragon\""},
        BadFile{"MissingPlayerPosition", "levels/L.json",
                R"({"type": "Default", "player": {"template": "Player/Hero"}, "objects": []})", "player.position",
                "missing required field"},
        BadFile{"WrongKindOfPosition", "levels/L.json",
                R"({"type": "Default", "player": {"template": "Player/Hero", "position": [0, 0, 0]},
                    "objects": [{"template": "Enemies/Swordsman", "position": "far"}]})",
                "objects[0].position", "expected an array of 3 numbers"},
        BadFile{"UnknownCustomEnvironment", "levels/L.json",
                R"({"type": "Default", "customEnvironment": "Environments/Moon",
                    "player": {"template": "Player/Hero", "position": [0, 0, 0]}, "objects": []})",
                "customEnvironment", "unknown environment"},
        BadFile{"NoEnemy", "levels/L.json",
                R"({"type": "Default", "player": {"template": "Player/Hero", "position": [0, 0, 0]},
                    "objects": [{"template": "Pickups/Coin", "position": [0, 0, 1]}]})",
                "objects", "at least one enemy"},
        BadFile{"TemplateWithoutCategory", "levels/L.json",
                R"({"type": "Default", "player": {"template": "Hero", "position": [0, 0, 0]}, "objects": []})",
                "player.template", "category and a name"},
        BadFile{"MisspeltField", "levels/L.json",
                R"({"type": "Default", "player": {"template": "Player/Hero", "position": [0, 0, 0]},
                    "objcets": []})",
                "objcets", "unknown field"},
        BadFile{"NonFiniteNumber", "levels/L.json",
                R"({"type": "Default", "player": {"template": "Player/Hero", "position": [0, 1e999, 0]}, "objects": []})",
                "", "number overflow"},
        BadFile{"ZeroLightDirection", "environments/E.json",
                R"({"ambient": [0, 0, 0], "directionalLight": {"direction": [0, 0, 0], "colour": [1, 1, 1],
                    "intensity": 1}, "geometry": [{"position": [0, 0, 0], "size": [1, 1, 1]}]})",
                "directionalLight.direction", "cannot be zero"},
        BadFile{"FlatBox", "environments/E.json",
                R"({"ambient": [0, 0, 0], "directionalLight": {"direction": [0, -1, 0], "colour": [1, 1, 1],
                    "intensity": 1}, "geometry": [{"position": [0, 0, 0], "size": [1, 0, 1]}]})",
                "geometry[0].size", "positive"},
        BadFile{"UnknownLevelInSequence", "levels/LevelSequence.json",
                R"({"tutorialLevels": [], "startingLevels": ["Levels/Good", "Levels/Nowhere"],
                    "repeatingLevels": ["Levels/Good"], "environments": ["Environments/Meadow"],
                    "environmentChangeInterval": 1})",
                "startingLevels[1]", "unknown level \"Levels/Nowhere\""},
        BadFile{"EmptyRepeatingList", "levels/LevelSequence.json",
                R"({"tutorialLevels": [], "startingLevels": [], "repeatingLevels": [],
                    "environments": ["Environments/Meadow"], "environmentChangeInterval": 1})",
                "repeatingLevels", "cannot be empty"},
        BadFile{"IntervalBelowOne", "levels/LevelSequence.json",
                R"({"tutorialLevels": [], "startingLevels": [], "repeatingLevels": ["Levels/Good"],
                    "environments": ["Environments/Meadow"], "environmentChangeInterval": 0})",
                "environmentChangeInterval", "at least 1"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
