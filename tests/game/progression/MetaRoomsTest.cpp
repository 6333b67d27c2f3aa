/*
 * Plays the meta house through the running game: MetaRun starts the game, opens the house and taps
 * rooms, pieces and buttons, and the tests read the results from the manager, the save, the
 * preferences, the texts and the analytics recorders. Time passes only when a test runs the game,
 * so income builds up by known amounts. Some tests go through the screen as a player would; others
 * call the manager directly, and those select a room and then a piece before asking for a look.
 * Each test builds its own MetaRun.
 */
#include "engine/core/Entity.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/CameraController.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/progression/meta/MetaCameraController.h"
#include "game/progression/meta/MetaManager.h"
#include "game/progression/meta/MetaRoom.h"
#include "game/progression/meta/MetaRoomFurniture.h"
#include "game/ui/screens/MetaBuildingButton.h"
#include "game/ui/screens/MetaScreen.h"
#include "tests/game/progression/AnalyticsReading.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game::testing_progression {
namespace {

// The game in the main menu of its first level, with the meta house a tap away.
class MetaRun : public LevelEndRun {
public:
    // Returns only after the first level is up, so a test can use the accessors below at once. The
    // optional fill rate goes to LevelEndRun; the tests that need a rewarded video pass 1.0.
    explicit MetaRun(std::optional<double> fillRate = std::nullopt) : LevelEndRun(fillRate) { WaitForFirstLevel(); }

    MetaManager& Manager() { return InScene<MetaManager>(); }
    MetaScreen& Screen() { return InScene<MetaScreen>(); }
    engine::Preferences& Prefs() { return GameSystems::Of(World())->Prefs(); }
    // Throws on an unknown id because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    MetaRoom& Room(int id) {
        MetaRoom* room = Manager().RoomById(id);
        if (!room) throw std::runtime_error("no room " + std::to_string(id));
        return *room;
    }
    // at() throws on an index past the last piece, so a wrong index ends the test instead of
    // reading beyond the list.
    MetaRoomFurniture& Piece(int room, size_t index) { return *Room(room).Furniture().at(index); }

    // Pressing the button is only the start: the screen needs some frames to open, so this waits
    // up to five seconds until it is open and its close button can be pressed. Presses and taps on
    // the house belong after this call.
    void OpenMeta() {
        if (!Press("MetaButton")) throw std::runtime_error("the rooms button cannot be pressed");
        if (!RunUntil([&] { return IsOpen("MetaScreen") && CanPress("MetaCloseButton"); }, 5.0)) {
            throw std::runtime_error("the meta screen never opened");
        }
    }
    // A finger's tap where the point is drawn; false when the point is off screen.
    bool TapAt(const glm::vec3& world) {
        // Needs the house to be in view, since the point is projected to the screen first. The
        // result of the tap itself is dropped, so true means only that the point was on screen;
        // whether a room or piece reacted must be checked separately. The 0.6 seconds give the
        // reaction time to play out.
        const std::optional<glm::vec2> pixel = Screen().ScreenPointOf(world);
        if (!pixel) return false;
        engine::UiQuery::Tap(Ui(), *pixel);
        Run(0.6);
        return true;
    }
    bool TapRoom(int id) { return TapAt(Room(id).CameraTargetPosition()); }
    bool TapPiece(int room, size_t index) {
        const MetaRoomFurniture& piece = Piece(room, index);
        // Aims 0.4 above the piece's origin, not at the origin itself.
        return TapAt(piece.GetTransform().Position() + glm::vec3(0.0f, 0.4f, 0.0f));
    }
    void GiveBlocks(double blocks) { Save().AddCurrency(CurrencyType::Hard, blocks); }
    double Blocks() { return Save().GetCurrency(CurrencyType::Hard); }
    double Coins() { return Save().GetCurrency(CurrencyType::Soft); }
    float Price(const MetaRoomFurniture& piece) {
        // The lookup is dereferenced directly, so the piece's id must be priced in the
        // configuration; the same holds for Income below.
        return Manager().GetMetaConfig().GetBuildingSettingsByID(piece.Id())->PriceInBlocks;
    }
    float Income(const MetaRoomFurniture& piece) {
        return Manager().GetMetaConfig().GetBuildingSettingsByID(piece.Id())->CoinsIncomePerMin;
    }
    std::string TextOf(const char* name) {
        const engine::Text* text = engine::UiQuery::FindText(World(), name, true);
        return text ? text->Value : "<none>";
    }
};

TEST(MetaRoomsTest, SixCoinsAMinuteMakeOneCoinInTenSecondsOfPlayInAnyScreen) {
    MetaRun game;
    game.Manager().SetIncomePerMinute(6.0f);
    game.Run(10.0);
    // 6 coins a minute is 0.1 a second, so 10 seconds make 1.0. The tolerance absorbs the rounding
    // of many small frame additions.
    EXPECT_NEAR(game.Manager().AccumulatedIncome(), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(game.Prefs().GetFloat(MetaManager::kAccumulatedIncomeKey), game.Manager().AccumulatedIncome())
        << "written back every frame";
    // With the rate at zero the amount stays at 1 while the screen opens, so the texts can be
    // compared exactly: 1 for the plain claim and 2 for the doubled one.
    game.Manager().SetIncomePerMinute(0.0f);
    game.OpenMeta();
    EXPECT_EQ(game.TextOf("ClaimIncomeButtonAmount"), "1");
    EXPECT_EQ(game.TextOf("ClaimIncomeX2ButtonAmount"), "2");
    EXPECT_EQ(game.TextOf("MetaIncomePerMinute"), "0");
}

TEST(MetaRoomsTest, ClaimTextsRoundHalvesToEven) {
    struct Case {
        double income;
        long long rounded;
    };
    // A half goes to the even neighbour: 0.5 gives 0 and 2.5 gives 2, but 1.5 gives 2 and 99.5
    // gives 100. 2.51 lies past the half and goes up to 3.
    for (const Case& c : {Case{0.4, 0}, Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{2.51, 3}, Case{99.5, 100}}) {
        EXPECT_EQ(MetaScreen::RoundedIncome(c.income), c.rounded) << c.income;
    }
}

TEST(MetaRoomsTest, WithNoIncomeTheFingerPointsAtTheFirstRoomAndNothingCanBeClaimed) {
    MetaRun game;
    game.OpenMeta();
    EXPECT_TRUE(game.Screen().IsTutorFingerShown());
    EXPECT_FALSE(game.Screen().IsClaimButtonActive());
    EXPECT_FALSE(game.CanPress("ClaimIncomeButton"));
    EXPECT_FALSE(game.CanPress("ClaimIncomeX2Button"));
    EXPECT_FALSE(game.Room(0).IsLockedIndicatorShown());
    // On a new save only room 0 is open; the other three show their lock.
    for (int id : {1, 2, 3}) EXPECT_TRUE(game.Room(id).IsLockedIndicatorShown()) << id;
}

TEST(MetaRoomsTest, RoomsOpenInOrderAndTheFirstPieceBoughtForBlocksStartsTheIncome) {
    MetaRun game;
    game.OpenMeta();
    // The tap succeeds because the room is on screen, yet the selection stays empty: a locked room
    // is drawn but cannot be entered.
    ASSERT_TRUE(game.TapRoom(1));
    EXPECT_EQ(game.Manager().SelectedMetaRoom(), nullptr) << "room 1 waits for a piece in room 0";

    ASSERT_TRUE(game.TapRoom(0));
    MetaRoom& room = game.Room(0);
    ASSERT_EQ(game.Manager().SelectedMetaRoom(), &room);
    EXPECT_FALSE(game.Screen().IsTutorFingerShown());
    // While a room is open its own close button replaces the one of the house, so the way out is
    // always room first, then house.
    EXPECT_FALSE(game.CanPress("MetaCloseButton"));
    EXPECT_TRUE(game.CanPress("MetaCloseRoomButton"));
    EXPECT_TRUE(game.Manager().GetComponent<MetaCameraController>()->IsZoomedIn());
    // Selecting a room moves its pieces to their own physics layer and leaves the other rooms on
    // the default one; closing the room puts them back, which is checked further down.
    EXPECT_EQ(game.Piece(0, 0).GetEntity().Layer(), PhysicsLayers::MetaSelectedRoom);
    EXPECT_EQ(game.Room(1).Furniture().front()->GetEntity().Layer(), PhysicsLayers::Default);

    MetaRoomFurniture& bed = game.Piece(0, 0);
    const float price = game.Price(bed);
    // The 5 blocks on top of the price must be all that is left after the purchase, which shows
    // that the price was taken exactly once.
    game.GiveBlocks(price + 5.0);
    ASSERT_TRUE(game.TapPiece(0, 0));
    ASSERT_EQ(game.Manager().SelectedMetaRoomFurniture(), &bed);
    EXPECT_TRUE(game.CanPress("BaseBuildingButton"));
    EXPECT_TRUE(game.CanPress("PremiumBuildingButton"));
    EXPECT_EQ(game.TextOf("BaseBuildingButtonPrice"), fmt::format("{}", price));
    EXPECT_EQ(game.TextOf("BaseBuildingButtonIncome"), fmt::format("{} PER MIN", game.Income(bed)));
    // The premium look earns twice the income of the base look.
    EXPECT_EQ(game.TextOf("PremiumBuildingButtonIncome"), fmt::format("{} PER MIN", 2 * game.Income(bed)));

    ASSERT_TRUE(game.Press("BaseBuildingButton"));
    game.Run(1.0);
    EXPECT_EQ(bed.GetMetaFurnitureState(), MetaFurnitureState::BaseBuilding);
    // The purchase is kept in two places: the look in the save data, and the fact that the base
    // look was paid in a preference under the piece's own key.
    EXPECT_EQ(game.Save().GetMetaDataSaveByID(bed.Id())._metaFurnitureState, MetaFurnitureState::BaseBuilding);
    EXPECT_EQ(game.Blocks(), 5.0);
    EXPECT_FLOAT_EQ(game.Manager().IncomePerMinute(), game.Income(bed));
    EXPECT_EQ(game.Prefs().GetInt(bed.BaseBuyingKey()), 1);
    EXPECT_EQ(bed.BaseBuyingKey(), fmt::format("Bed_IsBaseFurnitureBuying_{}", bed.Id()));
    // A look that is paid and in use can no longer be pressed, while the other look is still on
    // offer.
    EXPECT_FALSE(game.CanPress("BaseBuildingButton")) << "the base look was paid";
    EXPECT_TRUE(game.CanPress("PremiumBuildingButton"));
    EXPECT_EQ(DesignEvents(game.Recorder("game_analytics"),
                           fmt::format("BoughtMetaBuilding:BaseBuilding:{}:1", bed.Id())),
              1);
    // One piece built in room 0 is enough to unlock room 1; the room need not be complete.
    EXPECT_FALSE(game.Room(1).IsLockedIndicatorShown());

    ASSERT_TRUE(game.Press("MetaCloseRoomButton"));
    game.Run(1.0);
    EXPECT_EQ(game.Manager().SelectedMetaRoom(), nullptr);
    EXPECT_EQ(bed.GetEntity().Layer(), PhysicsLayers::Default);
    EXPECT_TRUE(game.CanPress("ClaimIncomeButton")) << "the income runs now";
    ASSERT_TRUE(game.TapRoom(1));
    EXPECT_EQ(game.Manager().SelectedMetaRoom(), &game.Room(1));
}

TEST(MetaRoomsTest, AClaimPaysTheIncomeOnceAndEmptiesIt) {
    MetaRun game;
    game.Manager().SetIncomePerMinute(60.0f);
    // 60 coins a minute is one a second, so about 5 coins are waiting by the time the house opens.
    game.Run(5.0);
    game.OpenMeta();
    ASSERT_TRUE(game.CanPress("ClaimIncomeButton"));
    const double coins = game.Coins();
    const float waiting = game.Manager().AccumulatedIncome();
    ASSERT_TRUE(game.Press("ClaimIncomeButton"));
    // The income is still running between the reading and the press, and the balance may be
    // rounded, hence the tolerance of one coin.
    EXPECT_NEAR(game.Coins(), std::floor(coins + waiting), 1.0);
    // At one coin a second, less than 0.1 means that the claim emptied the store no more than a
    // tenth of a second ago.
    EXPECT_LT(game.Manager().AccumulatedIncome(), 0.1f);
    EXPECT_EQ(DesignEvents(game.Recorder("game_analytics"), "WithdrawIncome"), 1);
}

TEST(MetaRoomsTest, TheDoubledClaimWaitsForTheVideoAndPaysTwice) {
    MetaRun game(1.0);
    ASSERT_TRUE(game.RunUntilRewardedReady());
    // A zero rate keeps the 40 coins unchanged while the video plays, so the payout can be
    // compared exactly: 2 * 40 = 80.
    game.Manager().SetIncomePerMinute(0.0f);
    game.Manager().SetAccumulatedIncome(40.0f);
    game.OpenMeta();
    const double coins = game.Coins();
    ASSERT_TRUE(game.Press("ClaimIncomeX2Button"));
    // The press only starts the video. The coins arrive later, so the balance is watched for up to
    // 30 seconds.
    ASSERT_TRUE(game.RunUntil([&] { return game.Coins() > coins; }, 30.0));
    EXPECT_EQ(game.Coins(), coins + 80.0);
    EXPECT_EQ(game.Manager().AccumulatedIncome(), 0.0f);
    EXPECT_EQ(DesignEvents(game.Recorder("game_analytics"), "WithdrawIncomeX2"), 1);
    EXPECT_EQ(AdEvents(game.Recorder("game_analytics"), "reward_received", "REWARDED_ClaimAccumulatedIncome"), 1);
    EXPECT_TRUE(RewardNames(game.Recorder("app_metrics")).empty()) << "the doubled claim has no reward name";
}

TEST(MetaRoomsTest, ALookPaidOnceIsSwitchedToForFreeAndTheIncomeFollowsTheLook) {
    MetaRun game(1.0);
    ASSERT_TRUE(game.RunUntilRewardedReady());
    MetaManager& meta = game.Manager();
    MetaRoomFurniture& bed = game.Piece(0, 0);
    const float price = game.Price(bed);
    const float c = game.Income(bed);
    // Enough for both looks: the balance goes from two prices to one with the premium look, then
    // to zero with the base look, and stays there through the later switches.
    game.GiveBlocks(2.0 * price);
    // TrySetMetaBuilding takes only the kind of look and acts on the selected piece, so the room
    // and the piece are selected first. This goes straight to the manager without opening the
    // screen.
    meta.SelectMetaRoom(game.Room(0));
    meta.SelectMetaRoomFurniture(bed);

    meta.TrySetMetaBuilding(MetaBuildingButtonType::PremiumBuilding);
    // The first premium purchase needs a video as well as blocks, so the look changes only some
    // time after the call.
    ASSERT_TRUE(game.RunUntil([&] { return bed.GetMetaFurnitureState() == MetaFurnitureState::PremiumBuilding; }, 30.0));
    EXPECT_FLOAT_EQ(meta.IncomePerMinute(), 2.0f * c);
    EXPECT_EQ(game.Blocks(), price);
    EXPECT_EQ(RewardNames(game.Recorder("app_metrics")), std::vector<std::string>{"PremiumMetaBuilding"});

    meta.TrySetMetaBuilding(MetaBuildingButtonType::BaseBuilding);
    // No frames are run from here on, so each of these switches must take effect within the call
    // itself.
    EXPECT_EQ(bed.GetMetaFurnitureState(), MetaFurnitureState::BaseBuilding);
    EXPECT_FLOAT_EQ(meta.IncomePerMinute(), c);
    EXPECT_EQ(game.Blocks(), 0.0) << "the base look is paid the first time";

    meta.TrySetMetaBuilding(MetaBuildingButtonType::PremiumBuilding);
    EXPECT_EQ(bed.GetMetaFurnitureState(), MetaFurnitureState::PremiumBuilding) << "no video the second time";
    EXPECT_FLOAT_EQ(meta.IncomePerMinute(), 2.0f * c);
    meta.TrySetMetaBuilding(MetaBuildingButtonType::BaseBuilding);
    // The income is replaced when the look changes, not added up: it moves between c and 2c
    // however often the piece is switched.
    EXPECT_FLOAT_EQ(meta.IncomePerMinute(), c);
    EXPECT_EQ(game.Blocks(), 0.0);
    meta.TrySetMetaBuilding(MetaBuildingButtonType::BaseBuilding);
    EXPECT_FLOAT_EQ(meta.IncomePerMinute(), c) << "the look it has already changes nothing";
}

TEST(MetaRoomsTest, WithTooFewBlocksNothingIsBought) {
    MetaRun game(1.0);
    MetaManager& meta = game.Manager();
    MetaRoomFurniture& bed = game.Piece(0, 0);
    // One block short of the price, the closest amount that must still be refused.
    game.GiveBlocks(game.Price(bed) - 1.0);
    meta.SelectMetaRoom(game.Room(0));
    meta.SelectMetaRoomFurniture(bed);
    for (auto type : {MetaBuildingButtonType::BaseBuilding, MetaBuildingButtonType::PremiumBuilding}) {
        meta.TrySetMetaBuilding(type);
        // The wait gives a delayed purchase, such as one behind a video, time to show up before
        // the piece is checked.
        game.Run(2.0);
        EXPECT_EQ(bed.GetMetaFurnitureState(), MetaFurnitureState::NotBuilt);
    }
    EXPECT_EQ(meta.IncomePerMinute(), 0.0f);
    EXPECT_EQ(game.Blocks(), game.Price(bed) - 1.0);
}

TEST(MetaRoomsTest, LeavingTheHouseGoesBackToTheMenuWithTheLevelLook) {
    MetaRun game;
    // A copy, not a reference: the live settings change when the house is shown, and this keeps
    // the level's values for both comparisons.
    const engine::RenderSettings level = GameSystems::Of(game.World())->Render().Settings();
    game.OpenMeta();
    EXPECT_TRUE(game.Manager().IsHouseShown());
    EXPECT_NE(GameSystems::Of(game.World())->Render().Settings().SkyColour, level.SkyColour);
    ASSERT_TRUE(game.TapRoom(0));
    ASSERT_TRUE(game.Press("MetaCloseRoomButton"));
    game.Run(1.0);
    ASSERT_TRUE(game.Press("MetaCloseButton"));
    // Both conditions are needed, since the menu may open before the house screen has closed.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("MainMenuScreen") && !game.IsOpen("MetaScreen"); }, 5.0));
    EXPECT_FALSE(game.Manager().IsHouseShown());
    EXPECT_EQ(GameSystems::Of(game.World())->Render().Settings().SkyColour, level.SkyColour);
    EXPECT_EQ(game.CurrentState(), GameState::MainMenu);
    game.Run(1.0);
    // The tap must report false and still start the level: the state on the next line is already
    // Gameplay although no frame was run in between.
    ASSERT_TRUE(engine::UiQuery::Tap(game.Ui(), {270.0f, 600.0f}) == false);
    EXPECT_EQ(game.CurrentState(), GameState::Gameplay) << "the play area is the level's again";
}

}  // namespace
}  // namespace game::testing_progression
