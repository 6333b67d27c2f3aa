#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Leveled log to standard error and, once a file is opened, to a size-capped rotating log file in
// the data folder.
// A sink can be added to watch messages (tests read what was logged through it).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool ParseLevel(std::string_view text, LogLevel& level);
    static constexpr size_t kLogFileBytes = 1024 * 1024;
    static constexpr size_t kKeptLogFiles = 3;

    // Appends to the file, which is rotated when it grows past maxBytes: it becomes <name>.1.<ext>,
    // the older ones move up by one and only keptFiles of them are kept. A file that cannot be opened
    // is reported on standard error and the log goes on without it.
    static void OpenFile(const std::filesystem::path& path, size_t maxBytes = kLogFileBytes,
                         size_t keptFiles = kKeptLogFiles);
    static void CloseFile();
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (Level() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Level() <= LogLevel::Info) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Level() <= LogLevel::Warning) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
