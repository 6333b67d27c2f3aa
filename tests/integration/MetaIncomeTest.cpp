#include "engine/core/Random.h"
#include "engine/json/SafeJson.h"
#include "engine/prefs/Preferences.h"
#include "game/base/GameSystems.h"
#include "game/progression/meta/MetaManager.h"
#include "game/session/GameSession.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <regex>
#include <string>

namespace game {
namespace {

// Coins per minute of built furniture written into the preferences before the game starts.
constexpr float kIncomePerMinute = 600.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;

using TempFolder = testing_support::TempContentFolder;

void WriteIncome(const std::filesystem::path& dataDir) {
    // Written with a decimal point: the preferences read a whole number as an int, not a float.
    std::ofstream(dataDir / engine::Preferences::kFileName)
        << "{\"IncomePerMinute\": " << std::fixed << std::setprecision(1) << kIncomePerMinute << "}";
}

float StoredIncome(const std::filesystem::path& dataDir) {
    nlohmann::json prefs;
    std::string error;
    if (!engine::ReadJsonFile(dataDir / engine::Preferences::kFileName, prefs, error)) {
        ADD_FAILURE() << error;
        return -1.0f;
    }
    return prefs.value(MetaManager::kAccumulatedIncomeKey, 0.0f);
}

// The child runs the game headless, one frame per step, and after each frame tells the parent the
// income it holds in memory, then waits for the word to go on. The parent kills it (SIGKILL) at
// the frame it drew, so it knows exactly what the game held when it died.
[[noreturn]] void RunGameInLockstep(const std::filesystem::path& dataDir, int report, int resume) {
    SessionOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    GameSession session(options);
    session.Boot();
    engine::Preferences& prefs = GameSystems::Of(session.GetWorld())->Prefs();
    for (;;) {
        session.Step();
        const float income = prefs.GetFloat(MetaManager::kAccumulatedIncomeKey);
        char go = 0;
        if (::write(report, &income, sizeof income) != sizeof income || ::read(resume, &go, 1) != 1) ::_exit(3);
    }
}

TEST(MetaIncomeTest, AGameKilledAtARandomMomentHasStoredItsIncomeUpToAboutASecondBefore) {
    engine::Random random;
    random.Seed(15);
    for (int run = 0; run < 3; ++run) {
        TempFolder data;
        WriteIncome(data.Path());
        const int killFrame = random.Range(120, 1200);
        int toParent[2];
        int toChild[2];
        ASSERT_EQ(::pipe(toParent), 0);
        ASSERT_EQ(::pipe(toChild), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunGameInLockstep(data.Path(), toParent[1], toChild[0]);
        ::close(toParent[1]);
        ::close(toChild[0]);
        float held = 0.0f;
        for (int frame = 1; frame <= killFrame; ++frame) {
            ASSERT_EQ(::read(toParent[0], &held, sizeof held), static_cast<ssize_t>(sizeof held)) << "frame " << frame;
            if (frame < killFrame) {
                ASSERT_EQ(::write(toChild[1], "g", 1), 1);
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(toParent[0]);
        ::close(toChild[1]);
        ASSERT_TRUE(WIFSIGNALED(status));

        const float stored = StoredIncome(data.Path());
        const float perSecond = kIncomePerMinute / 60.0f;
        EXPECT_GT(held, 0.0f);
        EXPECT_LE(stored, held + 1e-3f) << "killed at frame " << killFrame;
        // One second between writes, and the write of the frame it died in may not have come.
        EXPECT_GE(stored, held - perSecond * static_cast<float>(1.0 + 2 * kFrameSeconds)) << "killed at frame " << killFrame;
    }
}

std::string RunCommand(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        ::pclose(pipe);
    }
    return output;
}

// strace needs the right to trace; containers may not give it.
bool CanTrace() { return std::system("strace -f -qq -o /dev/null true > /dev/null 2>&1") == 0; }

TEST(MetaIncomeTest, WhileTheIncomeGrowsEveryFrameThePreferencesFileIsReplacedAboutOnceASecond) {
    if (!CanTrace()) GTEST_SKIP() << "strace cannot trace here";
    TempFolder data;
    const std::filesystem::path trace = data.Path() / "renames.trace";
    const std::string command = "strace -f -qq -e trace=rename,renameat,renameat2 -o '" + trace.string() + "' '" +
                                BRIM_EXECUTABLE + "' --headless --autoplay --seconds 20 --seed 4 --data-dir '" +
                                (data.Path() / "game").string() + "' 2>/dev/null";
    std::filesystem::create_directories(data.Path() / "game");
    WriteIncome(data.Path() / "game");
    const std::string output = RunCommand(command);
    const nlohmann::json summary = nlohmann::json::parse(output.substr(output.rfind('{')), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << output;
    const double simSeconds = summary.value("sim_seconds", 0.0);
    ASSERT_GE(simSeconds, 19.0);

    std::ifstream lines(trace);
    const std::regex intoPrefs(R"(rename.*, *(AT_FDCWD, *)?"[^"]*/prefs\.json")");
    int renames = 0;
    for (std::string line; std::getline(lines, line);) renames += std::regex_search(line, intoPrefs) ? 1 : 0;
    EXPECT_GE(renames, static_cast<int>(simSeconds / 2.0)) << "the income reaches the disk while it grows";
    // The timed writes come once a second; a few more come from the services' own saves (a
    // milestone reached, an impression counted) and the start.
    EXPECT_LE(renames, static_cast<int>(1.2 * simSeconds) + 2) << "at most about once a second, not every frame";
    EXPECT_GT(StoredIncome(data.Path() / "game"), 0.0f);
}

}  // namespace
}  // namespace game
