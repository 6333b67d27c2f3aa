#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

// The folder every content file is read from, chosen once when the program starts: a folder given
// on the command line, else the one installed beside the executable. Nothing in the program knows
// where the build machine kept its sources. Header-only, so a test of any module can set it.
class ContentRoot {
public:
    static void Set(std::filesystem::path root) { Root() = std::move(root); }
    // The chosen folder; empty until Set is called.
    static const std::filesystem::path& Path() { return Root(); }

    // Where an installed program keeps its content: <prefix>/share/<application>/content for an
    // executable in <prefix>/bin. A build tree mirrors it (<build>/share/<application>/content
    // beside <build>/app).
    static std::filesystem::path BesideExecutable(const std::filesystem::path& executable,
                                                  std::string_view applicationName) {
        return executable.parent_path().parent_path() / "share" / applicationName / "content";
    }

    // The path of the running executable; empty where the system does not tell.
    static std::filesystem::path RunningExecutable() {
        std::error_code error;
        std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::path() : executable;
    }

private:
    static std::filesystem::path& Root() {
        static std::filesystem::path root;
        return root;
    }
};

}  // namespace engine
