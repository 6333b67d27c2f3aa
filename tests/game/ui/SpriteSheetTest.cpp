/*
 * Checks that sprite names used by the content files and by the built game exist in the shipped
 * sprite catalog, and that a malformed sheet is refused as a whole. One test walks the JSON files
 * and gathers names by key, another starts the game and inspects its Image components, so names
 * set in data and in code are both covered. The parameterised tests feed SpriteSheet::Read small
 * bad documents and look at the error text and the catalog afterwards.
 */
#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/ui/Image.h"
#include "game/core/level/ProgressController.h"
#include "game/ui/framework/SpriteSheet.h"
#include "tests/game/ui/GameUiRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace game {
namespace {

const std::filesystem::path& Content() { return engine::ContentRoot::Path(); }

// Uses EXPECT because a gtest ASSERT may only stand in a function returning void. After a failed
// load the catalog is still returned, and the lookups in the calling test then report their own
// failures.
engine::SpriteCatalog ShippedCatalog() {
    engine::SpriteCatalog catalog;
    EXPECT_TRUE(SpriteSheet::LoadDefault(catalog));
    return catalog;
}

// Takes the key by value so it can be lowered in place; "BaseIcon" becomes "baseicon" and matches
// "icon". The unsigned char parameter matters because tolower is undefined for negative values,
// which plain char can hold for non-ASCII bytes.
bool NamesASprite(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key.find("icon") != std::string::npos || key.find("sprite") != std::string::npos;
}

// Every string under a key that names an icon or a sprite ("icon", "BaseIcon", "sprite", ...).
void CollectSpriteNames(const nlohmann::ordered_json& node, const std::string& where, std::set<std::string>& found) {
    // The path grows with the recursion, so an entry reads like "Icons/Coin
    // (Shop.json.items[0].icon)". As the place is part of the entry, one sprite named in two
    // places stays in the set twice and both places are reported. Strings under other keys recurse
    // once more and end there, being neither object nor array.
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (value.is_string() && NamesASprite(key)) found.insert(value.get<std::string>() + "  (" + where + "." + key + ")");
            else CollectSpriteNames(value, where + "." + key, found);
        }
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) CollectSpriteNames(node[i], where + "[" + std::to_string(i) + "]", found);
    }
}

// Undoes the entry format of CollectSpriteNames by cutting at the two spaces and bracket. The
// separator must stay the same in both functions.
std::string SpriteOf(const std::string& entry) { return entry.substr(0, entry.find("  (")); }

TEST(SpriteSheetTest, EverySpriteTheContentNamesIsKnown) {
    const engine::SpriteCatalog catalog = ShippedCatalog();
    std::set<std::string> named;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Content())) {
        // Sprites.json is left out because it defines the names and the scan is after their uses.
        if (file.path().extension() != ".json" || file.path().filename() == "Sprites.json") continue;
        nlohmann::ordered_json document;
        std::string error;
        ASSERT_TRUE(engine::ReadJsonFile(file.path(), document, error)) << error;
        CollectSpriteNames(document, std::filesystem::relative(file.path(), Content()).string(), named);
    }
    // Without this check an empty set would let the loop below pass without testing anything.
    ASSERT_FALSE(named.empty()) << "the content names no sprite: the scan looks at the wrong keys";
    for (const std::string& entry : named) EXPECT_TRUE(catalog.Contains(SpriteOf(entry))) << "unknown sprite " << entry;
}

TEST(SpriteSheetTest, TheIconSetCoversWhatTheScreensShow) {
    const engine::SpriteCatalog catalog = ShippedCatalog();
    // A fixed list, independent of the JSON scan, so dropping one of these icons fails here even
    // when no content file names it.
    for (const char* key : {"Icons/Coin", "Icons/Block", "Icons/Key", "Icons/Gem", "Icons/Chest", "Icons/Skull", "Icons/Boss",
                            "Icons/Pause", "Icons/Gear", "Icons/Lock", "Icons/Play", "Icons/Video", "Icons/Hand"}) {
        EXPECT_TRUE(catalog.Contains(key)) << key;
    }
}

// Every image of the built game, the hidden screens' too, names a known sprite; so do the icons
// the progress row and the reward popup put on their images later.
TEST(SpriteSheetTest, EveryImageOfTheGameNamesAKnownSprite) {
    testing_ui::GameUiRun run;
    run.Run(1.0);
    const engine::SpriteCatalog& catalog = run.Ui().Sprites();
    EXPECT_TRUE(catalog.Contains("Icons/Chest")) << "the game did not read its sprite sheet";
    int images = 0;
    for (engine::Scene* scene : run.World().Scenes()) {
        for (const engine::Image* image : scene->FindAllOfType<engine::Image>(true)) {
            ++images;
            // An image may have no sprite name. It still counts towards the total, which only
            // guards against a search that finds too little.
            if (image->Sprite.empty()) continue;
            EXPECT_TRUE(catalog.Contains(image->Sprite))
                << image->GetEntity().Name() << " names the unknown sprite \"" << image->Sprite << "\"";
        }
    }
    EXPECT_GT(images, 50);
    const ProgressController& progress = run.InScene<ProgressController>();
    for (const std::string* icon : {&progress.ChestIcon, &progress.BossIcon, &progress.ArcherIcon, &progress.BomberIcon,
                                    &progress.SwordmanIcon}) {
        EXPECT_TRUE(catalog.Contains(*icon)) << *icon;
    }
    EXPECT_TRUE(run.Ui().UnknownSprites().empty());
}

// A document that must be refused, and text that must occur somewhere in the error message.
struct BadSheet {
    const char* json;
    const char* field;
};

class SpriteSheetErrors : public ::testing::TestWithParam<BadSheet> {};

TEST_P(SpriteSheetErrors, NameTheFieldAndKeepTheCatalog) {
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(GetParam().json);
    engine::SpriteCatalog catalog;
    // Put in beforehand to show that a failed read leaves earlier entries alone.
    catalog.Add("Icons/Kept", {"Circle", 0});
    try {
        SpriteSheet::Read(engine::ContentNode(document, "Sprites.json"), catalog);
        FAIL() << "accepted " << GetParam().json;
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().field), std::string::npos) << error.what();
    }
    EXPECT_TRUE(catalog.Contains("Icons/Kept"));
    // Matters most for the first case, where Icons/A is valid and only Icons/B is wrong: entries
    // read before the error must not reach the catalog either.
    EXPECT_FALSE(catalog.Contains("Icons/A"));
}

// Besides bad values, the cases cover an entry with neither shape nor icon, an unknown field, and
// an array where an object is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSheetErrors,
    ::testing::Values(BadSheet{R"({"sprites": {"Icons/A": {"shape": "Circle"}, "Icons/B": {"shape": "Star"}}})", "Icons/B.shape"},
                      BadSheet{R"({"sprites": {"Icons/A": {"icon": "41"}}})", "Icons/A.icon"},
                      BadSheet{R"({"sprites": {"Icons/A": {"icon": "f0zz"}}})", "Icons/A.icon"},
                      BadSheet{R"({"sprites": {"Icons/A": {}}})", "Icons/A"},
                      BadSheet{R"({"sprites": {"Icons/A": {"shape": "Circle", "tint": 1}}})", "tint"},
                      BadSheet{R"({"sprites": []})", "sprites"}));

}  // namespace
}  // namespace game
