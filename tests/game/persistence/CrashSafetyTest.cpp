#include "engine/core/Random.h"
#include "game/persistence/SerializationManager.h"
#include "tests/game/persistence/SaveFolderFixture.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using testing_support::ReadText;

GameSaveData RecordOfAPlayedGame() {
    GameSaveData data;
    data.Currencies = {{CurrencyType::Soft, 12345.25}, {CurrencyType::Hard, 678.0}};
    for (int id = 0; id < 12; ++id) {
        data.WeaponDataSaves.emplace_back(id, id == 0 ? SkinState::Use : SkinState::Unlock);
        data.SkinDataSaves.emplace_back(id, id == 0 ? SkinState::Use : SkinState::Lock);
        data.MetaDataSaves.emplace_back(id, MetaFurnitureState::BaseBuilding);
    }
    return data;
}

// Saves forever with a growing level counter, reporting each save that returned on the pipe.
[[noreturn]] void SaveUntilKilled(int reportFd, int firstCounter) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    GameSaveData data = RecordOfAPlayedGame();
    for (int counter = firstCounter;; ++counter) {
        data.OverallLevel = counter;
        if (SerializationManager::SaveGameData(data)) {
            if (::write(reportFd, &counter, sizeof(counter)) != sizeof(counter)) ::_exit(2);
        }
    }
}

// The last counter reported before the writer died; `blockForFirst` waits for one report first.
int ReadReports(int fd, int lastReported, bool blockForFirst) {
    int counter = 0;
    if (blockForFirst) {
        if (::read(fd, &counter, sizeof(counter)) == sizeof(counter)) lastReported = counter;
        return lastReported;
    }
    while (::read(fd, &counter, sizeof(counter)) == sizeof(counter)) lastReported = counter;
    return lastReported;
}

// How many times to kill the writer: 200 in the suite, and as many as BRIM_SAVE_KILLS asks for
// (`make save-stress` kills it 2,000 times).
int KillCount() {
    const char* text = std::getenv("BRIM_SAVE_KILLS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 200;
}

using SaveCrashTest = SaveFolderFixture;

TEST_F(SaveCrashTest, KilledWriterLeavesTheLastCompletedSaveOrANewerOne) {
    const int kills = KillCount();
    engine::Random random(20261229);
    int lastReturned = -1;
    int nextCounter = 0;
    int killsInFirstSave = 0;
    int newerThanReported = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(pipeFds[0]);
            SaveUntilKilled(pipeFds[1], nextCounter);
        }
        ::close(pipeFds[1]);
        // Some kills land in the writer's first save, the others somewhere in a later one.
        if (random.Chance(0.8f)) {
            lastReturned = ReadReports(pipeFds[0], lastReturned, true);
            ::usleep(static_cast<useconds_t>(random.Range(0, 3000)));
        } else {
            ++killsInFirstSave;
        }
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
        lastReturned = ReadReports(pipeFds[0], lastReturned, false);
        ::close(pipeFds[0]);

        if (lastReturned < 0) continue;
        const std::string text = ReadText(SerializationManager::GameSaveDataPath());
        GameSaveData loaded;
        ASSERT_NO_THROW(loaded = SerializationManager::GameSaveDataFromJson(text))
            << "after kill " << kill << " the file is not a whole save: " << text.substr(0, 120);
        ASSERT_GE(loaded.OverallLevel, lastReturned) << "after kill " << kill;
        // A save that reached the disk but was killed before it could report back.
        if (loaded.OverallLevel > lastReturned) ++newerThanReported;
        GameSaveData expected = RecordOfAPlayedGame();
        expected.OverallLevel = loaded.OverallLevel;
        ASSERT_EQ(loaded, expected);
        nextCounter = std::max(loaded.OverallLevel, lastReturned) + 1;
    }
    EXPECT_GE(lastReturned, 0);
    std::printf("%d kills (%d without waiting for a save): about %d saves, the file whole after every kill, "
                "%d times one save newer than the last reported\n",
                kills, killsInFirstSave, lastReturned + 1, newerThanReported);
}

}  // namespace
}  // namespace game
