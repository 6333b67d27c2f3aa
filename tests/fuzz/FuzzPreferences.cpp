// Fuzzes the preferences file: whatever prefs.json holds, loading it and saving it back never fails
// in another way than the documented one, and what was saved loads again with the same values.
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A folder in memory where there is one: every input is written and flushed twice, and a disk's
// flush would hold each run for milliseconds (tens of runs a second instead of thousands).
class FuzzFolder {
public:
    FuzzFolder() {
        std::error_code ignored;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "brim-fuzz-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

const std::filesystem::path& Folder() {
    static const FuzzFolder folder;
    return folder.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const std::filesystem::path file = Folder() / "prefs.json";
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string first;
    {
        engine::Preferences prefs(file);
        prefs.SetInt("fuzz.touched", 1);
        if (!prefs.Save()) std::abort();
    }
    {
        std::ifstream saved(file, std::ios::binary);
        first.assign(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>());
    }
    {
        engine::Preferences again(file);
        if (again.GetInt("fuzz.touched") != 1) std::abort();
        if (!again.Save()) std::abort();
    }
    std::ifstream saved(file, std::ios::binary);
    const std::string second((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    if (first != second) std::abort();
    return 0;
}
