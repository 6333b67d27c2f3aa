#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a data folder to one running program: an exclusive advisory lock (flock) on a lock file in
// the folder, held while the object lives. The system drops the lock when the process ends however
// it ends, so a killed game never leaves its folder locked.
class DataFolderLock {
public:
    enum class Result { Acquired, InUse, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // InUse when another holder has the folder; Failed (with the reason in `error`) when the lock
    // file cannot be opened or locked at all, as in a read-only folder.
    Result Acquire(const std::filesystem::path& folder, const std::string& lockFileName, std::string& error);
    void Release();
    bool IsHeld() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace engine
