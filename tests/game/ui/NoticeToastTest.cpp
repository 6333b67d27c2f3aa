/*
 * Makes saving fail in a real game session and checks that the player is told once and no more.
 * The failure comes from the file system, so the path from a changed currency through the save
 * attempt to the toast is the game's own.
 */
#include "game/session/GameSession.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/overlays/NoticeToast.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(NoticeToastTest, TheFirstFailedSaveOfASessionIsToldOnceForAFewSeconds) {
    testing_support::TemporaryFolder folder;
    SessionOptions options;
    options.dataDir = folder.Path();
    GameSession session(options);
    session.Boot();
    auto* saveManager = session.GetWorld().FindFirstOfType<GameSaveManager>(true);
    auto* notice = session.GetWorld().FindFirstOfType<NoticeToast>(true);
    ASSERT_NE(saveManager, nullptr);
    ASSERT_NE(notice, nullptr);
    // The start writes what it sets up (the day's quests); then no save can get through: a folder
    // stands where the save file is written first.
    for (int frame = 0; frame < 120; ++frame) session.Step();
    // Clears pending changes while saving still works, so the first failure comes from the
    // currency added below.
    ASSERT_TRUE(saveManager->Flush());
    // The inner folder keeps the blocking one from being empty, and a folder with content cannot
    // be deleted or replaced like a file.
    std::filesystem::create_directories(folder.Path() / "SaveData.json.tmp" / "inside");
    EXPECT_FALSE(notice->IsShowing());

    saveManager->AddCurrency(CurrencyType::Soft, 5);
    for (int frame = 0; frame < 3; ++frame) session.Step();
    ASSERT_TRUE(notice->IsShowing());
    // A result of 0 from rfind with start 0 means the message begins with this text.
    EXPECT_EQ(notice->Message().rfind("Progress can't be saved: ", 0), 0u) << notice->Message();
    EXPECT_NE(notice->Message().find("SaveData.json.tmp"), std::string::npos) << notice->Message();

    // Sixty frames make a second, and two more pass the end.
    for (int frame = 0; frame < 60 * NoticeToast::kSaveFailureSeconds + 2; ++frame) session.Step();
    EXPECT_FALSE(notice->IsShowing());
    saveManager->AddCurrency(CurrencyType::Soft, 5);
    for (int frame = 0; frame < 150; ++frame) {
        session.Step();
        ASSERT_FALSE(notice->IsShowing()) << "told once per session";
    }
    EXPECT_TRUE(saveManager->HasUnsavedChanges()) << "and still retried";
}

}  // namespace
}  // namespace game
