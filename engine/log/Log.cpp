#include "engine/log/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    std::FILE* file = nullptr;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
};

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
    return "?";
}

}  // namespace

void Log::SetLevel(LogLevel level) { State().level = level; }

LogLevel Log::Level() { return State().level; }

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

void Log::OpenFile(const std::filesystem::path& path) {
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = std::fopen(path.c_str(), "a");
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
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
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(State().mutex);
        if (level < State().level) return;
        // One whole line per write, so an interrupted run never leaves half a line behind.
        std::string line = fmt::format("[{}] {}\n", LevelName(level), message);
        std::fputs(line.c_str(), stderr);
        if (State().file) {
            std::fputs(line.c_str(), State().file);
            std::fflush(State().file);
        }
        sinks = State().sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

}  // namespace engine
