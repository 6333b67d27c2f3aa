/*
 * Checks how enemy settings are read from content, refused when malformed, and adjusted by a
 * level. The shipped kinds are loaded by name and compared with one another, broken files are
 * written to a temporary folder and handed to the loader, and tuning fragments are parsed in
 * memory and applied to a named kind. The two tests of bad input share one pattern: a table of
 * rows, a call inside a try block, and a check that the caught ContentError points at the expected
 * field.
 */
#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"
#include "game/gameplay/enemy/EnemySettings.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace game::testing_enemy {
namespace {

TEST(EnemyContentTest, EveryShippedKindReadsAndTheBossOutgrowsTheRest) {
    const char* kinds[] = {"Swordsman", "DualSwordsman", "Shooter", "Bomber", "Thrower", "Boss", "Dummy"};
    for (const char* kind : kinds) {
        EXPECT_NO_THROW(EnemySettings::Named(kind)) << kind;
    }
    const EnemySettings& boss = EnemySettings::Named("Boss");
    for (const char* kind : kinds) {
        if (std::string(kind) == "Boss") continue;
        const EnemySettings& other = EnemySettings::Named(kind);
        // The comparisons are strict, so a kind that merely equals the boss in scale, health or
        // number of parts fails here.
        EXPECT_GT(boss.Scale, other.Scale) << kind;
        EXPECT_GT(boss.Health, other.Health) << kind;
        EXPECT_GT(boss.Parts.size(), other.Parts.size()) << kind;
    }
    EXPECT_EQ(EnemySettings::Named("Swordsman").Weapons.size(), 1u);
    EXPECT_EQ(EnemySettings::Named("DualSwordsman").Weapons.size(), 2u);
}

TEST(EnemyContentTest, ABadFileIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        std::string text;
        std::string field;
    };
    // A valid parts list, joined to the rows whose fault lies elsewhere, so that such a row holds
    // one fault and the field to be named is not in doubt.
    const std::string parts = R"("parts": [{"name": "Head", "limbs": ["Head"], "destruction": "killing"}])";
    // Expected fields are paths with zero-based indexes. When two parts claim the same limb the
    // later one is blamed, hence parts[1].limbs[0] for part B. A cooldown is a minimum followed by
    // a maximum, so [4, 2] is refused. The gunless shooter expects an empty field: its error names
    // no single one.
    const Case cases[] = {
        {"an unknown kind", R"({"kind": "wizard", )" + parts + "}", "kind"},
        {"a misspelt field", R"({"kind": "melee", "helth": 10, )" + parts + "}", "helth"},
        {"a part of a limb the body lacks", R"({"kind": "melee", "parts": [{"name": "Tail", "limbs": ["Tail"], "destruction": "killing"}]})",
         "parts[0].limbs[0]"},
        {"a limb in two parts",
         R"({"kind": "melee", "parts": [{"name": "A", "limbs": ["Head"], "destruction": "killing"},
                                       {"name": "B", "limbs": ["Head"], "destruction": "destructible"}]})",
         "parts[1].limbs[0]"},
        {"an unknown destruction", R"({"kind": "melee", "parts": [{"name": "A", "limbs": ["Head"], "destruction": "soft"}]})",
         "parts[0].destruction"},
        {"no parts", R"({"kind": "melee", "parts": []})", "parts"},
        {"a negative health", R"({"kind": "melee", "health": -5, )" + parts + "}", "health"},
        {"a cooldown the wrong way round",
         R"({"kind": "thrower", "ranged": {"spawn": [0, 2, 0], "cooldown": [4, 2], "projectile": {"name": "B"}}, )" + parts + "}",
         "ranged.cooldown"},
        {"a shooter without its gun",
         R"({"kind": "shooter", "ranged": {"spawn": [0, 2, 0], "projectile": {"name": "B"}}, )" + parts + "}", ""},
    };
    testing_support::TempContentFolder folder;
    for (const Case& c : cases) {
        const std::filesystem::path file = folder.Write("enemies/Bad.json", c.text);
        try {
            EnemySettings::Load(file);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), file.string()) << c.what;
            EXPECT_EQ(error.Field(), c.field) << c.what << ": " << error.what();
        }
    }
}

TEST(EnemyContentTest, ALevelTunesAnEnemyOnlyWithValuesItsKindHas) {
    struct Case {
        const char* kind;
        const char* tuning;
        std::string field;  // empty: accepted
    };
    const Case cases[] = {
        {"Shooter", R"({"health": 80, "damage": 8, "fireInterval": 2.5})", ""},
        {"Bomber", R"({"explosionRadius": 3, "fuseSeconds": 2})", ""},
        {"Swordsman", R"({"fireInterval": 2})", "fireInterval"},
        {"Swordsman", R"({"fuseSeconds": 2})", "fuseSeconds"},
        {"Swordsman", R"({"helth": 2})", "helth"},
        {"Thrower", R"({"throwInterval": 0})", "throwInterval"},
    };
    for (const Case& c : cases) {
        engine::ContentNode::Json json;
        std::string error;
        ASSERT_TRUE(engine::ParseJsonSafe(c.tuning, json, error)) << error;
        // The path given here becomes the prefix of a reported field: "helth" comes back as
        // objects[0].tuning.helth.
        const engine::ContentNode tuning(json, "levels/Test.json", "objects[0].tuning");
        try {
            const EnemySettings tuned = EnemySettings::Named(c.kind).Tuned(tuning);
            EXPECT_TRUE(c.field.empty()) << c.kind << " " << c.tuning << ": no error";
            // Of the rows with a fire interval only the Shooter's gets this far, as the
            // Swordsman's throws. The cooldown range is expected to centre on the interval: 2.5
            // means that minimum and maximum add up to 5.
            if (tuned.Ranged && std::string(c.tuning).find("fireInterval") != std::string::npos) {
                EXPECT_FLOAT_EQ(tuned.Ranged->MinCooldown + tuned.Ranged->MaxCooldown, 5.0f);
                EXPECT_FLOAT_EQ(tuned.Ranged->Projectile.Damage, 8.0f);
            }
        } catch (const engine::ContentError& thrown) {
            // An accepted row that throws also lands here and fails, because its empty field
            // leaves an expected path that ends in a dot.
            EXPECT_EQ(thrown.Field(), "objects[0].tuning." + c.field) << c.kind << " " << c.tuning;
        }
    }
}

}  // namespace
}  // namespace game::testing_enemy
