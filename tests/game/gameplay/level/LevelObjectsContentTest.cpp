/*
 * Checks the content behind the level objects: the shipped level files, the tuning of single
 * objects and the shared props settings. The first test walks through the levels and builds their
 * pickups, props and hazards for real, so a wrong value in a level file fails here. The other two
 * feed in deliberately faulty text and demand a ContentError that names the file and the field.
 * Loops catch the error for each entry, so one bad entry does not hide the next.
 */
#include "engine/content/AssetLoader.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/LevelManager.h"
#include "game/core/level/LevelFileReader.h"
#include "game/gameplay/level/PropsSettings.h"
#include "tests/game/gameplay/level/LevelObjectsWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace game::testing_level_objects {
namespace {

// Objects with other templates are skipped when the levels are walked. A new kind of pickup, prop
// or hazard has to be added here, or its placements go unchecked.
const std::set<std::string> kLevelObjectKeys{"Pickups/Coin", "Pickups/Gem",  "Pickups/Block", "Pickups/Key",
                                             "Pickups/MedKit", "Props/Box", "Props/Crate",  "Props/Barrel",
                                             "Hazards/Lava", "Hazards/Saw"};

using LevelObjectsContentTest = LevelObjectsWorld;

// Every pickup, prop and hazard of the shipped levels is made from its template with its tuning,
// and every prop kind appears somewhere.
TEST_F(LevelObjectsContentTest, TheShippedLevelsPlaceEveryPropFromItsTemplate) {
    engine::AssetLoader assets;
    assets.Mount("Levels", engine::ContentRoot::Path() / "levels");
    assets.Mount("Environments", engine::ContentRoot::Path() / "environments");
    std::set<std::string> placed;
    for (const std::string& key : assets.KeysUnder("Levels")) {
        // The level sequence is stored among the levels but is not one itself, so the level reader
        // must not get it.
        if (key == LevelManager::kDefaultSequenceKey) continue;
        const LevelFile level = LevelFileReader::Read(assets.LoadNow(key), assets);
        for (const PlacedObject& object : level.Objects) {
            if (!kLevelObjectKeys.count(object.Template)) continue;
            // Noted before the object is built, so a template whose tuning fails is reported for
            // that fault and not also as missing from the levels.
            placed.insert(object.Template);
            try {
                // An object without tuning goes through the other overload, which supplies an
                // empty JSON object.
                engine::Entity& entity = object.Tuning ? Place(object.Template, object.Position, *object.Tuning)
                                                       : Place(object.Template, object.Position);
                EXPECT_FALSE(entity.GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << object.Template;
            } catch (const engine::ContentError& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
    // Nine of the ten keys above are required. Hazards/Saw is checked where a level uses it, but
    // no level has to.
    for (const char* key : {"Pickups/Coin", "Pickups/Gem", "Pickups/Block", "Pickups/Key", "Pickups/MedKit", "Props/Box",
                             "Props/Crate", "Props/Barrel", "Hazards/Lava"}) {
        EXPECT_TRUE(placed.count(key)) << key << " appears in no level";
    }
}

TEST_F(LevelObjectsContentTest, BadTuningIsAContentErrorNamingTheField) {
    struct Case {
        const char* key;
        const char* tuning;
        const char* field;
    };
    // The rows cover different faults: a number out of range (-1), a field the template does not
    // know (value on a coin, amount on a key), text where a number belongs, and a size with one
    // side of 0.
    const Case cases[] = {
        {"Pickups/Coin", R"({"amount": -1})", "amount"},
        {"Pickups/Coin", R"({"value": 10})", "value"},
        {"Pickups/Gem", R"({"amount": "many"})", "amount"},
        {"Pickups/Key", R"({"amount": 1})", "amount"},
        {"Pickups/MedKit", R"({"heal": -5})", "heal"},
        {"Props/Box", R"({"strength": 0})", "strength"},
        {"Props/Crate", R"({"health": "lots"})", "health"},
        {"Props/Barrel", R"({"explosionRadius": -2})", "explosionRadius"},
        {"Hazards/Lava", R"({"size": [1, 0, 1]})", "size"},
    };
    for (const Case& c : cases) {
        try {
            Place(c.key, glm::vec3(0.0f), c.tuning);
            // Reached only if Place did not throw, which means that the bad tuning was accepted.
            ADD_FAILURE() << c.key << " took " << c.tuning;
        } catch (const engine::ContentError& error) {
            // The name is the one the fixture gives to tuning passed as text.
            EXPECT_EQ(error.File(), "test level") << c.key;
            // A substring is enough, so the error may report a longer path that contains the
            // field.
            EXPECT_NE(error.Field().find(c.field), std::string::npos) << c.key << ": " << error.what();
        }
    }
}

TEST(PropsSettingsTest, AFaultyPropsFileIsAContentErrorNamingItsFileAndField) {
    struct Case {
        const char* file;
        const char* text;  // the file's whole text, or a replacement of one of its lines
        const char* field;
    };
    const Case cases[] = {
        {"Pickups.json", R"({"playerLayers": ["Player", "Ghost"]})", "playerLayers"},
        {"Destructibles.json", "{ not json", ""},
        {"Hazards.json", R"({"lava": {"damagePerSec": -1}, "saw": {}})", "lava.damagePerSec"},
        {"Effects.json", R"({"bloodExplosion": {"drops": {"speed": [3, 1]}, "mist": {}}})", "bloodExplosion.drops.speed"},
    };
    for (const Case& c : cases) {
        testing_support::TempContentFolder folder;
        // All four files are copied into a new folder for each case, so the file overwritten below
        // is the only faulty one and the error cannot come from a missing neighbour.
        for (const char* name : {"Pickups.json", "Destructibles.json", "Hazards.json", "Effects.json"}) {
            std::filesystem::copy_file(PropsSettings::DefaultFolder() / name, folder.Path() / name);
        }
        // This must follow the copying: copy_file fails by default when the target already exists.
        folder.Write(c.file, c.text);
        try {
            PropsSettings::Load(folder.Path());
            ADD_FAILURE() << c.file << " was read";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(error.File().find(c.file), std::string::npos) << error.what();
            EXPECT_NE(error.Field().find(c.field), std::string::npos) << error.what();
        }
    }
    // A folder that does not exist must also end in a ContentError, not in an exception of the
    // filesystem library.
    EXPECT_THROW(PropsSettings::Load(std::filesystem::path("/nonexistent/props")), engine::ContentError);
}

}  // namespace
}  // namespace game::testing_level_objects
