#include "engine/core/World.h"
#include "game/session/GameSession.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/DragHint.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace game {
namespace {

struct HintRun {
    bool shown = false;  // at some frame of the fight
    bool shownAfterDone = false;
    bool done = false;
};

// Plays with the bot for up to `seconds` of the fight and notes what the hint did.
HintRun Play(const std::filesystem::path& data, double seconds) {
    SessionOptions options;
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = data;
    GameSession session(options);
    session.Boot();
    HintRun run;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        session.Step();
        const DragHint* hint = session.GetWorld().FindFirstOfType<DragHint>(true);
        if (!hint) continue;
        if (hint->IsShown()) {
            run.shown = true;
            if (run.done) run.shownAfterDone = true;
        }
        run.done = run.done || hint->IsDone();
    }
    return run;
}

TEST(FirstLevelHintTest, TheHandShowsInTheFirstLevelUntilTheFirstSwingThenNeverAgain) {
    testing_support::TempContentFolder data;
    const HintRun first = Play(data.Path(), 12.0);
    EXPECT_TRUE(first.shown) << "the first level shows the drag hint";
    EXPECT_TRUE(first.done) << "the bot's first swing ends the lesson";
    EXPECT_FALSE(first.shownAfterDone);

    // The first level again (a retry, or a fresh save): the lesson is remembered.
    std::ofstream(data.Path() / "SaveData.json") << R"({"TutorialLevel":0,"StartingLevel":0,"OverallLevel":0})";
    const HintRun again = Play(data.Path(), 8.0);
    EXPECT_FALSE(again.shown);
}

TEST(FirstLevelHintTest, LaterLevelsShowNoHint) {
    testing_support::TempContentFolder data;
    std::ofstream(data.Path() / "SaveData.json") << R"({"TutorialLevel":1,"StartingLevel":0,"OverallLevel":1})";
    EXPECT_FALSE(Play(data.Path(), 8.0).shown);
}

}  // namespace
}  // namespace game
