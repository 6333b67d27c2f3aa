#pragma once

#include "engine/prefs/DataFolder.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace game {

// Every test gets a data folder of its own.
class SaveFolderFixture : public ::testing::Test {
protected:
    SaveFolderFixture() { engine::DataFolder::Set(folder.Path()); }
    ~SaveFolderFixture() override { engine::DataFolder::Clear(); }

    std::filesystem::path FileInFolder(const std::string& name) const { return folder.Path() / name; }

    testing_support::TemporaryFolder folder;
};

}  // namespace game
