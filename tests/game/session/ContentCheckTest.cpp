/*
 * Proves that the content check accepts the shipped content and notices when it is damaged. The
 * tests work on a temporary copy of the content folder, so the shipped files are never touched.
 * One test expects an empty report, one cuts the JSON files in half in turn and looks for their
 * names in the report, and a table of cases makes a single specific mistake and inspects the first
 * problem reported. They all go through Check, which registers the game's templates anew and runs
 * the check over the copy's root.
 */
#include "engine/content/ContentRoot.h"
#include "game/session/ContentCheck.h"
#include "game/session/GameContent.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// A copy of the shipped content that one case spoils before the check reads it.
class ContentCopy {
public:
    // Copies the tree recursively, so relative paths such as levels/Level_01.json are the same in
    // the copy as in the shipped folder.
    ContentCopy() {
        std::filesystem::copy(engine::ContentRoot::Path(), _folder.Path(), std::filesystem::copy_options::recursive);
    }

    const std::filesystem::path& Root() const { return _folder.Path(); }

    // Binary mode returns the bytes unchanged, which lets a test write the same text back and have
    // the original file again.
    std::string Text(const std::string& relative) const {
        std::ifstream in(Root() / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& relative, const std::string& text) const { _folder.Write(relative, text); }
    // Parses, changes and rewrites the file. The ordered JSON type keeps the fields in their
    // original order, so apart from layout only the edit differs. The file must still parse, so an
    // edit cannot follow a Truncate of the same file.
    void Edit(const std::string& relative, const std::function<void(Json&)>& edit) const {
        Json document = Json::parse(Text(relative));
        edit(document);
        Write(relative, document.dump(2));
    }
    // Keeps the first size / 2 bytes: 101 bytes become 50. A JSON object or array cut there has
    // lost its closing bracket and no longer parses.
    void Truncate(const std::string& relative) const {
        const std::string text = Text(relative);
        Write(relative, text.substr(0, text.size() / 2));
    }

private:
    testing_support::TempContentFolder _folder;
};

// The templates are built from nothing on each call, so one check cannot influence the next when a
// test calls this in a loop.
std::vector<std::string> Check(const ContentCopy& content) {
    engine::Templates templates;
    RegisterGameContent(templates);
    return ContentCheck::Run(content.Root(), templates);
}

TEST(ShippedContentCheck, TheShippedContentHasNoProblem) {
    ContentCopy content;
    const std::vector<std::string> problems = Check(content);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// A content file the check does not read would reach the game unchecked: each shipped file, cut in
// half, must show up in the report.
TEST(ShippedContentCheck, EveryShippedFileIsRead) {
    // One copy serves the whole loop, which is why each file has to be put back before the next is
    // cut.
    ContentCopy content;
    std::vector<std::string> files;
    // The names are collected first and the files changed afterwards, so the directory is not
    // being walked while it is written to.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content.Root())) {
        if (entry.path().extension() == ".json") files.push_back(std::filesystem::relative(entry.path(), content.Root()));
    }
    // Without a lower bound, a copy with few or no files would let the loop below pass having
    // proved nothing.
    ASSERT_GT(files.size(), 30u);
    for (const std::string& file : files) {
        const std::string text = content.Text(file);
        content.Truncate(file);
        const std::vector<std::string> problems = Check(content);
        // Only the file name is compared, without its folder, and any problem in the report may
        // carry it, since one broken file can cause further problems elsewhere.
        const std::string name = std::filesystem::path(file).filename();
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& problem) { return problem.find(name) != std::string::npos; }))
            << file << " cut in half is not reported";
        // Leaves a single damaged file per round. Otherwise a name could appear in the report
        // because of an earlier cut.
        content.Write(file, text);
    }
}

// One row of the table: how to damage a fresh copy, and the two pieces of text the first reported
// problem has to contain.
struct SpoiltContent {
    const char* name;
    std::function<void(const ContentCopy&)> spoil;
    // What the first line of the report must name: the file, then the field or the problem.
    const char* file;
    // Matched as a plain substring, so it may be a field name, a path such as days[1].reward, or
    // part of the message itself.
    const char* detail;
};

// Each row makes one mistake in one file, so the first problem can be tied to it. The row's name
// becomes part of the test's name and must therefore be unique and made of letters, digits or
// underscores.
const SpoiltContent kSpoilt[] = {
    {"SequenceNamesAMissingLevel",
     [](const ContentCopy& c) { c.Edit("levels/LevelSequence.json", [](Json& j) { j["startingLevels"][0] = "Levels/Nowhere"; }); },
     "LevelSequence.json", "Nowhere"},
    {"UnknownFieldInALevel",
     [](const ContentCopy& c) { c.Edit("levels/Tutorial_01.json", [](Json& j) { j["colour"] = 1; }); },
     "Tutorial_01.json", "colour"},
    {"TruncatedHero", [](const ContentCopy& c) { c.Truncate("characters/Hero.json"); }, "Hero.json", ""},
    {"UnknownFieldInFeedback",
     [](const ContentCopy& c) { c.Edit("feedback/Feedback.json", [](Json& j) { j["comboo"] = Json::object(); }); },
     "Feedback.json", "comboo"},
    {"TruncatedCameras", [](const ContentCopy& c) { c.Truncate("cameras/Cameras.json"); }, "Cameras.json", ""},
    {"UnknownTemplateInALevel",
     [](const ContentCopy& c) {
         // Indices count from zero: this changes the second object, and the report is expected to
         // call it objects[1].
         c.Edit("levels/Level_01.json", [](Json& j) { j["objects"][1]["template"] = "Enemies/Ghost"; });
     },
     "Level_01.json", "objects[1]: no template named Enemies/Ghost"},
    {"EnemyKindThatCannotDie",
     [](const ContentCopy& c) { c.Edit("enemies/Swordsman.json", [](Json& j) { j["health"] = 3e38; }); },
     "Swordsman.json", "health"},
    {"LevelTuningThatCannotDie",
     [](const ContentCopy& c) {
         // 3e38 is below the largest float, about 3.4e38, so it is still a finite number. The case
         // therefore depends on a limit on health, not on the value failing to parse. The edit
         // also relies on the level's first object having a tuning block for health.
         c.Edit("levels/Level_01.json", [](Json& j) { j["objects"][0]["tuning"]["health"] = 3e38; });
     },
     "Level_01.json", "health"},
    {"TruncatedMetaConfig", [](const ContentCopy& c) { c.Truncate("meta/MetaConfig.json"); }, "MetaConfig.json", ""},
    {"TruncatedMetaHouse", [](const ContentCopy& c) { c.Truncate("meta/MetaHouse.json"); }, "MetaHouse.json", ""},
    {"TruncatedSkins", [](const ContentCopy& c) { c.Truncate("shop/Skins.json"); }, "Skins.json", ""},
    {"ServicesSettingsThatAreNoObject", [](const ContentCopy& c) { c.Write("Vexaro/AdNetwork.json", "[]"); },
     "AdNetwork.json", ""},
    {"TruncatedChestMiniGame", [](const ContentCopy& c) { c.Truncate("rewards/ChestMiniGame.json"); },
     "ChestMiniGame.json", ""},
    {"DailyRewardDayOfAnUnknownRecord",
     [](const ContentCopy& c) { c.Edit("rewards/DailyReward.json", [](Json& j) { j["days"][1]["reward"] = "Gold"; }); },
     "DailyReward.json", "days[1].reward"},
    {"QuestOfNoCounter",
     [](const ContentCopy& c) { c.Edit("quests/Quests.json", [](Json& j) { j["quests"][0]["counter"] = "Jumps"; }); },
     "Quests.json", "quests[0].counter"},
    {"StoreLatencyOutOfRange",
     [](const ContentCopy& c) { c.Edit("Vexaro/Store.json", [](Json& j) { j["latencySeconds"] = -1; }); },
     "Store.json", "latencySeconds"},
    {"PurchaseProductWithoutPrice",
     [](const ContentCopy& c) { c.Edit("Vexaro/PurchaseConfig.json", [](Json& j) { j["products"][0].erase("priceIos"); }); },
     "PurchaseConfig.json", "products[0]"},
    {"AttributionTokenThatIsNoText",
     [](const ContentCopy& c) { c.Edit("Vexaro/AttributionTokens.json", [](Json& j) { j["purchaseRevenueToken"] = 7; }); },
     "AttributionTokens.json", "purchaseRevenueToken"},
    {"TruncatedSprites", [](const ContentCopy& c) { c.Truncate("ui/Sprites.json"); }, "Sprites.json", ""},
    {"TruncatedEnvironment", [](const ContentCopy& c) { c.Truncate("environments/Meadow.json"); }, "Meadow.json", ""},
    {"InfluencerCodeNoLinkCanCarry",
     [](const ContentCopy& c) {
         // The new code reuses the complete entry of ABC, so its key with the slash is the only
         // thing wrong with it. This needs ABC to stay in the shipped file.
         c.Edit("rewards/InfluencerCodes.json", [](Json& j) { j["codes"]["A/B"] = j["codes"]["ABC"]; });
     },
     "InfluencerCodes.json", "the code must be"},
    {"CrossPromoLinkThatIsNoWebAddress",
     [](const ContentCopy& c) { c.Edit("Vexaro/CrossPromo.json", [](Json& j) { j["cards"][0]["link"] = "file:///etc/passwd"; }); },
     "CrossPromo.json", "link"},
    {"NotificationHourPastTheDay",
     [](const ContentCopy& c) { c.Edit("Vexaro/Notifications.json", [](Json& j) { j["dailyReward"]["hour"] = 24; }); },
     "Notifications.json", "hour"},
    {"ReviewPromptBeforeAnyLevel",
     [](const ContentCopy& c) { c.Edit("Vexaro/StoreReview.json", [](Json& j) { j["firstAfterLevels"] = 0; }); },
     "StoreReview.json", "firstAfterLevels"},
};

class SpoiltContentCheck : public ::testing::TestWithParam<SpoiltContent> {};

// Only the first problem is examined. A mistake that makes another file complain earlier in the
// report fails the case even if the right problem follows.
TEST_P(SpoiltContentCheck, TheFirstProblemNamesTheFileAndWhatIsWrong) {
    ContentCopy content;
    GetParam().spoil(content);
    const std::vector<std::string> problems = Check(content);
    // Stops the case here when nothing was reported, since front() on an empty list is undefined.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find(GetParam().file), std::string::npos) << problems.front();
    EXPECT_NE(problems.front().find(GetParam().detail), std::string::npos) << problems.front();
    // A problem has to fit on one line, so text passed on from a parser must not bring line breaks
    // with it.
    EXPECT_EQ(problems.front().find('\n'), std::string::npos) << problems.front();
}

// Uses the row's name in place of its index, so a failure reads as TruncatedHero and not as a
// number that shifts when rows are added.
INSTANTIATE_TEST_SUITE_P(Kinds, SpoiltContentCheck, ::testing::ValuesIn(kSpoilt),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
