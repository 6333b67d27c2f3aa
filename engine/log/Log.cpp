/*
 * Sends each message to standard error, to the log file if one is open, and to the added sinks,
 * unless a capture is active, which then takes the message alone. Everything shares one
 * process-wide state. Write does its output under the state's mutex but calls the sinks after
 * releasing it. Trouble with the log file itself goes straight to standard error, not back through
 * the log.
 */
#include "engine/log/Log.h"

#include "engine/log/LogCapture.h"

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

namespace {

// The file, the sinks and the next id are touched only with the mutex held.
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    std::shared_ptr<spdlog::logger> file;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

spdlog::level::level_enum FileLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::SetLevel(LogLevel level) { State().level = level; }

LogLevel Log::Level() { return State().level; }

// The match is exact and in lower case: "warning" is accepted, "warn" and "Warning" are not. On
// failure level keeps its value.
bool Log::ParseLevel(std::string_view text, LogLevel& level) {
    static const std::pair<std::string_view, LogLevel> names[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}};
    for (const auto& [name, value] : names) {
        if (name == text) {
            level = value;
            return true;
        }
    }
    return false;
}

void Log::OpenFile(const std::filesystem::path& path, size_t maxBytes, size_t keptFiles) {
    std::shared_ptr<spdlog::logger> file;
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    // A missing file does not count as existing here, so it goes on to be created below.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // Opened to append, a pipe would hold the start until something read it.
        std::fprintf(stderr, "[warning] the log file %s is not a regular file: logging to the console only\n",
                     path.c_str());
    } else {
        try {
            auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), maxBytes, keptFiles);
            file = std::make_shared<spdlog::logger>("file", std::move(sink));
        } catch (const spdlog::spdlog_ex& failure) {
            std::fprintf(stderr, "[warning] cannot open the log file %s: %s\n", path.c_str(), failure.what());
        }
    }
    // The logger is set up before it is shared, so no other thread writes through a
    // half-configured one. A new spdlog logger starts at info, hence the lower level set below.
    // The once_flag sits behind a shared_ptr because std::function needs a copyable callable.
    if (file) {
        // A full disk fails every line: say so once, not every second of the run.
        file->set_error_handler([told = std::make_shared<std::once_flag>()](const std::string& failure) {
            std::call_once(*told, [&failure] {
                std::fprintf(stderr, "[warning] the log file cannot be written (%s); later failures are not told\n",
                             failure.c_str());
            });
        });
        // Levels are filtered before a line gets here; every line reaches the disk at once, so a
        // killed run keeps its last words.
        file->set_level(spdlog::level::trace);
        file->flush_on(spdlog::level::trace);
        // The pattern ends the time with a literal Z, so the formatter must use UTC; its default
        // is local time.
        file->set_formatter(
            std::make_unique<spdlog::pattern_formatter>("%Y-%m-%dT%H:%M:%S.%eZ [%l] %v", spdlog::pattern_time_type::utc));
    }
    std::lock_guard lock(State().mutex);
    // After a failed open this is null, so a file opened earlier is closed as well.
    State().file = std::move(file);
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.reset();
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextSinkId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (const Sink* capture = LogCapture::Current()) {
        // The capture gets the same level filter as the other outputs.
        if (level >= Level()) (*capture)(level, message);
        return;
    }
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(State().mutex);
        if (level < State().level) return;
        // One whole line per write, so an interrupted run never leaves half a line behind.
        std::string line = fmt::format("[{}] {}\n", LevelName(level), message);
        std::fputs(line.c_str(), stderr);
        if (State().file) State().file->log(FileLevel(level), message);
        // Copied so that the sinks run without the lock: the mutex is not recursive, and a sink
        // that logs or removes itself would otherwise deadlock.
        sinks = State().sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

}  // namespace engine
