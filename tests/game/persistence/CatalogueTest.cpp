/*
 * Checks the skin and furniture catalogues, both as shipped and as deliberately broken JSON. The
 * shipped content is loaded through the default constructor and Load without a path, while the
 * broken cases are written to a temporary folder and loaded by path. A rejected file must raise a
 * ContentError that names the file and the offending field.
 */
#include "engine/content/ContentError.h"
#include "game/progression/meta/MetaConfig.h"
#include "game/progression/shop/ShopService.h"
#include "tests/game/persistence/SaveFolderFixture.h"

#include <functional>

namespace game {
namespace {

using testing_support::WriteText;

TEST(Catalogues, ShippedContentLoads) {
    const ShopService shop;
    EXPECT_EQ(shop.WeaponDataForSave().size(), 10u);
    EXPECT_EQ(shop.SkinDataForSave().size(), 10u);
    EXPECT_EQ(shop.GetSkinDataByType(SkinType::Weapon).size(), shop.WeaponDataForSave().size());
    const SkinData* body = shop.GetSkinDataByTypeAndID(SkinType::Skin, 3);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SkinType, SkinType::Skin);
    // An unknown ID is an ordinary miss and gives null, whereas an unknown type is a caller's
    // mistake and throws.
    EXPECT_EQ(shop.GetSkinDataByTypeAndID(SkinType::Weapon, 99), nullptr);
    EXPECT_THROW(shop.GetSkinDataByType(static_cast<SkinType>(4)), std::out_of_range);

    const MetaConfig meta = MetaConfig::Load();
    EXPECT_EQ(meta.BuildingSettingsArray().size(), 16u);
    // Stricter than the loader, which accepts an income of 0: a shipped piece has to earn
    // something.
    for (const auto& piece : meta.BuildingSettingsArray()) EXPECT_GT(piece.CoinsIncomePerMin, 0.0f);
}

TEST(Catalogues, LastFurnitureEntryWithAnIdWins) {
    // Entries given directly may repeat an ID, and the later one replaces the earlier, so ID 1
    // costs 20 and not 10. A repeated skin ID in a file is an error instead.
    const MetaConfig meta({{.ID = 1, .PriceInBlocks = 10}, {.ID = 1, .PriceInBlocks = 20}});
    ASSERT_NE(meta.GetBuildingSettingsByID(1), nullptr);
    EXPECT_EQ(meta.GetBuildingSettingsByID(1)->PriceInBlocks, 20.0f);
    EXPECT_EQ(meta.GetBuildingSettingsByID(0), nullptr);
}

using CatalogueFileTest = SaveFolderFixture;

TEST_F(CatalogueFileTest, MalformedContentNamesTheFileAndTheField) {
    // Valid smallest entries. The cases combine them with one defect each, so the error reported
    // can only come from that defect.
    const std::string weapon0 = R"({"ID":0,"Name":"Sword","Price":0})";
    const std::string body0 = R"({"ID":0,"Name":"Squire","Price":0})";
    const std::string bodies = R"("bodyForms":[)" + body0 + "]";
    struct Case {
        const char* file;
        std::string text;
        const char* expected;
    };
    // The expected text includes the index from 0, so a fault in the second weapon reads
    // weapons[1]. The price 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    // The thousand open brackets must be stopped by the depth limit and not by running out of
    // stack.
    const Case cases[] = {
        {"Skins.json", "{" + bodies + "}", "weapons: missing"},
        {"Skins.json", R"({"weapons":[)" + weapon0 + R"(,{"ID":"1","Name":"Axe","Price":5}],)" + bodies + "}",
         "weapons[1].ID: expected a whole number"},
        {"Skins.json", R"({"weapons":[)" + weapon0 + "," + weapon0 + "]," + bodies + "}", "weapons[1].ID: 0 is used twice"},
        {"Skins.json", R"({"weapons":[)" + weapon0 + R"(],"bodyForms":[{"ID":0,"Name":"A","Price":-1}]})",
         "bodyForms[0].Price: expected a price of 0 or more"},
        {"Skins.json", R"({"weapons":[{"ID":1,"Name":"Axe","Price":5}],)" + bodies + "}", "weapons: no skin with ID 0"},
        {"Skins.json", R"({"weapons":[{"ID":0,"Price":5}],)" + bodies + "}", "weapons[0].Name: missing"},
        {"Skins.json", R"({"weapons":{},)" + bodies + "}", "weapons: expected an array"},
        {"Skins.json", "[]", "expected a JSON object"},
        {"Skins.json", R"({"weapons":[)", "unexpected end of input"},
        {"MetaConfig.json", R"({"buildingSettingsArray":[{"ID":0,"CoinsIncomePerMin":6}]})",
         "buildingSettingsArray[0].PriceInBlocks: missing"},
        {"MetaConfig.json", R"({"buildingSettingsArray":[{"ID":0,"PriceInBlocks":1e39,"CoinsIncomePerMin":6}]})",
         "buildingSettingsArray[0].PriceInBlocks: number too large"},
        {"MetaConfig.json", R"({"buildingSettingsArray":[{"ID":0,"PriceInBlocks":5,"CoinsIncomePerMin":-6}]})",
         "buildingSettingsArray[0].CoinsIncomePerMin: expected an income of 0 or more"},
        {"MetaConfig.json", R"({"buildingSettingsArray":[{"ID":-2,"PriceInBlocks":5,"CoinsIncomePerMin":6}]})",
         "buildingSettingsArray[0].ID: expected a whole number from 0"},
        {"MetaConfig.json", "{}", "buildingSettingsArray: missing"},
        {"MetaConfig.json", std::string(1000, '['), "nesting deeper than 64"},
    };
    for (const Case& c : cases) {
        const auto path = FileInFolder(c.file);
        WriteText(path, c.text);
        try {
            // The file name chooses the loader, so a case for another catalogue needs its own
            // branch here.
            if (std::string(c.file) == "Skins.json") {
                ShopService shop(path);
            } else {
                MetaConfig::Load(path);
            }
            // Reached only if the loader did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), path.string());
            const std::string message = error.what();
            // rfind with position 0 can match only at the start, so this requires the message to
            // begin with the path. The field and reason may follow anywhere after it.
            EXPECT_EQ(message.rfind(path.string(), 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace game
