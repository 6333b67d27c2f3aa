#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A fresh folder of content files under the system's temporary folder, removed at the end.
class TempContentFolder {
public:
    TempContentFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brim-content-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }
    ~TempContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempContentFolder(const TempContentFolder&) = delete;
    TempContentFolder& operator=(const TempContentFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Writes a file at a path relative to the folder, making its folders.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = _path / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
