/*
 * Checks the data behind level ends and rewards, and the paying out of rewards. Settings and
 * catalogues are read from the shipped files and from short JSON texts, where a bad text must name
 * the field at fault. Read reports a bad value by throwing, while loading the level-end settings
 * from a file falls back to built-in values. The last test builds a save manager on a temporary
 * data folder and grants records to it, reading the balances and skins back.
 */
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolder.h"
#include "game/base/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/BarPointer.h"
#include "game/progression/completion/LevelEndSettings.h"
#include "game/progression/rewards/RewardCatalogue.h"
#include "game/progression/rewards/RewardGranter.h"
#include "game/progression/shop/ShopService.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

const std::filesystem::path& Content() { return engine::ContentRoot::Path(); }

nlohmann::ordered_json Json(const std::string& text) { return nlohmann::ordered_json::parse(text); }

// The field a read of this text complains about.
template <typename Reader>
std::string FieldAtFault(const std::string& text, Reader read) {
    // The parsed document is a local that outlives the node made from it. Text that is not JSON at
    // all is not caught here and fails the test with the parser's own exception.
    const nlohmann::ordered_json document = Json(text);
    try {
        read(engine::ContentNode(document, "test.json"));
    } catch (const engine::ContentError& error) {
        return error.Field();
    }
    // No field has this name, so a text that is accepted by mistake fails the comparison.
    return "(no error)";
}

struct PointerCase {
    float x;
    int multiplier;
};

TEST(BarPointerTest, TheZoneUnderThePointerPicksTheMultiplier) {
    const LevelEndSettings shipped = LevelEndSettings::Load(Content() / LevelEndSettings::kDefaultFile);
    // The same points are tried on the built-in settings and on the shipped file, so the two must
    // agree on the zones.
    for (const LevelEndSettings& settings : {LevelEndSettings{}, shipped}) {
        // A zone includes its start and excludes its end: 114.9 still gives 2 and 115 gives 3,
        // 229.99 gives 3 and 230 gives 5. At -1 and from 668 on the pointer is in no zone and the
        // outside multiplier, 2, applies.
        for (const PointerCase& at : std::vector<PointerCase>{{115.0f, 3},
                                                              {114.9f, 2},
                                                              {437.0f, 3},
                                                              {668.0f, 2},
                                                              {900.0f, 2},
                                                              {-1.0f, 2},
                                                              {0.0f, 2},
                                                              {229.99f, 3},
                                                              {230.0f, 5},
                                                              {436.9f, 5},
                                                              {555.0f, 2},
                                                              {667.9f, 2}}) {
            EXPECT_EQ(BarPointer::MultiplierAt(at.x, settings.Zones, settings.OutsideMultiplier), at.multiplier)
                << "x = " << at.x;
        }
    }
}

// These are exact values, so tuning the shipped file means changing this test as well.
TEST(LevelEndSettingsTest, TheShippedFileHoldsTheGameValues) {
    const LevelEndSettings shipped = LevelEndSettings::Load(Content() / LevelEndSettings::kDefaultFile);
    EXPECT_FALSE(shipped.LevelsWithMultiplyBlocksOffer.empty());
    EXPECT_EQ(shipped.FailedTime, 5.0f);
    EXPECT_EQ(shipped.FailedDelayBeforeShow, 3.0f);
    EXPECT_EQ(shipped.BaseUiDelaySeconds, 1.0f);
    EXPECT_EQ(shipped.NextLevelButtonDelaySeconds, 2.5f);
    EXPECT_EQ(shipped.PointerTo, 668.0f);
}

TEST(LevelEndSettingsTest, ABadValueIsNamedByItsField) {
    // Goes through Read, which lets the error out; Load would hide it behind the built-in values.
    const auto read = [](const engine::ContentNode& root) { LevelEndSettings::Read(root); };
    // The first zone starts and ends at 10 and so has no width. In the offer list the 3 is
    // accepted and the 0 refused, so the path ends in [1].
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"multiplierBar": {"zones": [{"from": 10, "to": 10, "multiplier": 2}]}})", "multiplierBar.zones[0].to"},
        {R"({"multiplierBar": {"zones": [{"from": 0, "to": 10, "multiplier": 0}]}})", "multiplierBar.zones[0].multiplier"},
        {R"({"multiplierBar": {"pointer": {"ease": "Wobbly"}}})", "multiplierBar.pointer.ease"},
        {R"({"multiplierBar": {"pointer": {"seconds": 0}}})", "multiplierBar.pointer.seconds"},
        {R"({"levelComplete": {"levelsWithMultiplyBlocksOffer": [3, 0]}})", "levelComplete.levelsWithMultiplyBlocksOffer[1]"},
        {R"({"levelComplete": {"hideSeconds": -1}})", "levelComplete.hideSeconds"},
        {R"({"levelFailed": {"time": 0}})", "levelFailed.time"},
        {R"({"rewardPopup": {"delay": 1}})", "rewardPopup.delay"},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(FieldAtFault(text, read), field) << text;
}

TEST(LevelEndSettingsTest, AnUnreadableFileFallsBackToTheBuiltInValues) {
    testing_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "LevelEnd.json";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(file) << R"({"levelFailed": {"time": "five"}})";
    const LevelEndSettings settings = LevelEndSettings::Load(file);
    // The text "five" is not a number, so this 5 comes from the built-in settings, as do the five
    // zones. A missing file is treated the same way and does not throw either.
    EXPECT_EQ(settings.FailedTime, 5.0f);
    EXPECT_EQ(settings.Zones.size(), 5u);
    EXPECT_EQ(LevelEndSettings::Load(folder.Path() / "missing.json").FailedDelayBeforeShow, 3.0f);
}

TEST(RewardCatalogueTest, RecordsAreToldApartByTheirClass) {
    // The temporary document lives until the end of this whole statement, so it is still there
    // while Read goes through it.
    const RewardCatalogue catalogue = RewardCatalogue::Read(engine::ContentNode(Json(R"({
        "rewards": {
            "Coins": {"kind": "Currency", "currencyType": "Soft", "amount": 250, "icon": "Coin"},
            "Form": {"kind": "Skin", "skinType": "Skin"},
            "Blocks": {"kind": "Currency", "currencyType": "Hard", "amount": 40}
        },
        "chestTables": {"TierOne": [{"icon": "Coin", "title": "COINS", "amount": 100, "currencyType": "Soft"}]}
    })"), "test.json"));
    // An assertion, since the next line indexes the list.
    ASSERT_EQ(catalogue.Records().size(), 3u);
    // The document is an ordered_json, which keeps the order of the text. Sorted by name, the
    // second record would be "Coins".
    EXPECT_EQ(catalogue.Records()[1].Name, "Form") << "file order";
    const CurrencyRewardData* coins = catalogue.Currency("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->CurrencyType, CurrencyType::Soft);
    EXPECT_EQ(coins->Amount, 250.0);
    EXPECT_EQ(coins->RewardType(), GameRewardType::Currency);
    // The typed lookups answer null when the name exists but belongs to the other kind, just as
    // Record does for an unknown name.
    EXPECT_EQ(catalogue.Skin("Coins"), nullptr);
    ASSERT_NE(catalogue.Skin("Form"), nullptr);
    EXPECT_EQ(catalogue.Skin("Form")->SkinType, SkinType::Skin);
    EXPECT_EQ(catalogue.Skin("Form")->RewardType(), GameRewardType::Skin);
    EXPECT_EQ(catalogue.Currency("Blocks")->CurrencyType, CurrencyType::Hard);
    EXPECT_EQ(catalogue.Record("Nothing"), nullptr);
    ASSERT_EQ(catalogue.ChestTable("TierOne").size(), 1u);
    EXPECT_EQ(catalogue.ChestTable("TierOne")[0].Title, "COINS");
    // An unknown table gives an empty list and no error, so callers can loop over it without a
    // check.
    EXPECT_TRUE(catalogue.ChestTable("TierNine").empty());
}

TEST(RewardCatalogueTest, ABadRecordIsNamedByItsFieldAndTheShippedFileReads) {
    const auto read = [](const engine::ContentNode& root) { RewardCatalogue::Read(root); };
    // Besides bad values, a key that does not belong to the kind is refused, such as an amount on
    // a skin. The chest entry has no amount at all, and the error names the path where it should
    // have been.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"rewards": {"A": {"kind": "Currency", "currencyType": "IAP", "amount": 1}}})", "rewards.A.currencyType"},
        {R"({"rewards": {"A": {"kind": "Currency", "currencyType": "Soft", "amount": -5}}})", "rewards.A.amount"},
        {R"({"rewards": {"A": {"kind": "Chest"}}})", "rewards.A.kind"},
        {R"({"rewards": {"A": {"kind": "Skin", "skinType": "Hat"}}})", "rewards.A.skinType"},
        {R"({"rewards": {"A": {"kind": "Skin", "skinType": "Skin", "amount": 1}}})", "rewards.A.amount"},
        {R"({"chestTables": {"T": [{"title": "X", "currencyType": "Soft"}]}})", "chestTables.T[0].amount"},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(FieldAtFault(text, read), field) << text;

    const RewardCatalogue shipped = RewardCatalogue::Load(Content() / RewardCatalogue::kDefaultFile);
    EXPECT_FALSE(shipped.Records().empty());
    EXPECT_FALSE(shipped.ChestTables().empty());
}

// The save manager as the project context makes it, in a data folder of its own.
class RewardGrantTest : public ::testing::Test {
protected:
    // The order matters: events left by an earlier test are dropped, the data folder is set so
    // that nothing touches the player's own files, and both services are bound before the save
    // manager is created in the same scene.
    RewardGrantTest() {
        EventManager::Shutdown();
        engine::DataFolder::Set(folder.Path());
        engine::Scene& scene = world.CreateScene("Project");
        scene.GetContainer().Bind<LevelManager>(levelManager);
        scene.GetContainer().Bind<ShopService>(shop);
        save = &scene.CreateEntity("GameSaveManager").AddComponent<GameSaveManager>();
    }
    // The data folder and the event manager belong to the whole process, so both are reset for the
    // tests that follow.
    ~RewardGrantTest() override {
        engine::DataFolder::Clear();
        EventManager::Shutdown();
    }

    // Declared first and so destroyed last, after the world with the save manager in it.
    testing_support::TemporaryFolder folder;
    engine::World world;
    LevelManager levelManager;
    ShopService shop;
    GameSaveManager* save = nullptr;
};

TEST_F(RewardGrantTest, ACurrencyRecordAddsToTheBalanceAndASkinRecordEquipsTheSkinItWasGiven) {
    CurrencyRewardData blocks;
    blocks.CurrencyType = CurrencyType::Hard;
    blocks.Amount = 40;
    EXPECT_TRUE(RewardGranter::Grant(blocks, *save, nullptr));
    // The second grant shows that the amount is added to the balance, 40 + 40 = 80, and does not
    // replace it.
    EXPECT_TRUE(RewardGranter::Grant(blocks, *save, nullptr));
    EXPECT_EQ(save->GetCurrency(CurrencyType::Hard), 80.0);

    const std::vector<SkinDataSave> locked = save->GetLockedSkins(SkinType::Skin);
    // back() on an empty list is undefined, so the test stops here if no skin is locked.
    ASSERT_FALSE(locked.empty());
    SkinRewardData form;
    form.SkinType = SkinType::Skin;
    // The record says only which kind of skin it gives; the skin itself has to be set before the
    // grant.
    form.SetSkinDataSave(locked.back());
    EXPECT_TRUE(RewardGranter::Grant(form, *save, nullptr));
    EXPECT_EQ(save->Data().CurrentSkinID, locked.back().SkinID);
    // The grant both unlocks the skin and puts it on: its state goes straight from locked to in
    // use.
    EXPECT_EQ(save->GetSkinDataSaveByID(locked.back().SkinID, SkinType::Skin)->SkinState, SkinState::Use);
    EXPECT_EQ(save->Data().CurrentWeaponID, 0) << "the other kind is untouched";

    // The records of the shipped file are paid as they are.
    const RewardCatalogue shipped = RewardCatalogue::LoadDefault();
    const double coins = save->GetCurrency(CurrencyType::Soft);
    const CurrencyRewardData* first = nullptr;
    for (const auto& entry : shipped.Records()) {
        // Takes the first soft-currency record whatever its name, so the shipped file can rename
        // or reorder its rewards. The cast gives null for skin records, which are passed over.
        if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(entry.Record.get());
            currency && currency->CurrencyType == CurrencyType::Soft) {
            first = currency;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    RewardGranter::Grant(*first, *save, nullptr);
    EXPECT_EQ(save->GetCurrency(CurrencyType::Soft), coins + first->Amount);
}

}  // namespace
}  // namespace game
