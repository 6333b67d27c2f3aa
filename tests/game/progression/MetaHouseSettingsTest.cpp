/*
 * Checks the house layout from two sides. The shipped layout is loaded together with the meta
 * configuration, and each piece must be priced there and have parts for both of its looks. Broken
 * layouts are then written one at a time to a temporary folder and loaded, and the error must name
 * the field and the file. The tests share no state.
 */
#include "engine/content/ContentError.h"
#include "game/progression/meta/MetaConfig.h"
#include "game/progression/meta/MetaHouseSettings.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

TEST(MetaHouseSettingsTest, TheShippedHouseHasFourRoomsOfFourPiecesEachPricedInTheConfiguration) {
    const MetaHouseSettings house = MetaHouseSettings::LoadDefault();
    const MetaConfig config = MetaConfig::Load();
    // This one is an assertion because the last check indexes Rooms[0].
    ASSERT_GE(house.Rooms.size(), 4u);
    std::set<int> ids;
    for (const MetaRoomLayout& room : house.Rooms) {
        EXPECT_GE(room.Furniture.size(), 4u) << room.Name;
        for (const MetaFurnitureLayout& piece : room.Furniture) {
            ids.insert(piece.Id);
            EXPECT_NE(config.GetBuildingSettingsByID(piece.Id), nullptr) << piece.Name;
            EXPECT_NE(piece.Base.size(), 0u);
            EXPECT_NE(piece.Premium.size(), 0u);
        }
    }
    // The set drops repeated ids, so a piece that reuses an id does not raise the count; each id
    // was already found in the configuration above.
    EXPECT_EQ(ids.size(), config.BuildingSettingsArray().size()) << "every priced piece stands in the house";
    // The first piece is bought after the first few levels (a level brings about 250 blocks).
    EXPECT_LE(config.GetBuildingSettingsByID(house.Rooms[0].Furniture[0].Id)->PriceInBlocks, 1000.0f);
}

// Leaves the furniture list, room 0, the room list and the document open, so the argument must
// close them: "]}]}" does so in that order, while "]}], ..." leaves room for another top-level
// key.
std::string House(const std::string& roomsOrMore) {
    return R"({"rooms": [{"id": 0, "position": [0, 0, 0], "size": [4, 3, 3], "furniture": [)" + roomsOrMore;
}

TEST(MetaHouseSettingsTest, ABadHouseNamesTheFieldAtFault) {
    const std::string piece = R"({"id": 0, "position": [0, 0, 0], "selectSize": [1, 1, 1],
                                  "base": [{"shape": "Box", "size": [1, 1, 1]}], "premium": [{"shape": "Sphere", "radius": 0.5}]})";
    struct Case {
        std::string text;
        std::string field;
    };
    // The third case holds the same piece twice, so id 0 repeats and the second piece, index 1, is
    // blamed. In the last case both looks are empty and the base look is the one reported.
    const Case cases[] = {
        {House(piece + "]}], \"colour\": 1}"), "colour"},
        {House("]}]}"), "rooms[0].furniture"},
        {House(piece + ", " + piece + "]}]}"), "rooms[0].furniture[1].id"},
        {R"({"rooms": [{"id": 1, "position": [0, 0, 0], "size": [4, 3, 3], "furniture": [)" + piece + "]}]}",
         "rooms[0].id"},
        {House(R"({"id": 0, "position": [0, 0, 0], "selectSize": [1, 1, 1], "base": [{"shape": "Cone"}], "premium": []}]}]})"),
         "rooms[0].furniture[0].base[0].shape"},
        {House(R"({"id": 0, "position": [0, 0, 0], "selectSize": [1, 0, 1], "base": [], "premium": []}]}]})"),
         "rooms[0].furniture[0].selectSize"},
        {House(R"({"id": 0, "position": [0, 0, 0], "selectSize": [1, 1, 1], "base": [], "premium": []}]}]})"),
         "rooms[0].furniture[0].base"},
    };
    for (const Case& c : cases) {
        testing_support::TempContentFolder folder;
        const auto file = folder.Write("meta/MetaHouse.json", c.text);
        try {
            MetaHouseSettings::Load(file);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::ContentError& error) {
            // Field() holds the bare path, while the message must also carry the file name.
            EXPECT_EQ(error.Field(), c.field) << error.what();
            EXPECT_NE(std::string(error.what()).find("MetaHouse.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
