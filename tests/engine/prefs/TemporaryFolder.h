/*
 * Helpers for tests that touch the disk or the log: a folder that lives as long as its object,
 * whole-file reading and writing, and a recorder of log messages. Both classes tie a resource to
 * their lifetime, acquiring it in the constructor and giving it up in the destructor, so a test
 * cleans up even when it returns early.
 */
#pragma once

#include "engine/log/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brim-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside the buffer, so it needs a writable string, and the
        // real name is known only afterwards.
        if (!::mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the same folder when it ends.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Names of the files in the folder that start with the prefix, sorted.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        // Directory iteration has no defined order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _path;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text can be read back right
    // after the call.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Records what is logged while it lives.
class LogRecorder {
public:
    LogRecorder() {
        // The sink captures this, so the recorder must stay at one address and be unregistered
        // before it goes; hence no copies.
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            _messages.push_back({level, std::string(message)});
        });
    }
    ~LogRecorder() { engine::Log::RemoveSink(_sink); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    struct Message {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Message>& Messages() const { return _messages; }
    void Clear() { _messages.clear(); }
    bool Contains(engine::LogLevel level, const std::string& part) const {
        for (const Message& message : _messages) {
            // Level and text must match in the same message.
            if (message.level == level && message.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool Contains(const std::string& part) const {
        for (const Message& message : _messages) {
            if (message.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    int _sink = 0;
    std::vector<Message> _messages;
};

}  // namespace testing_support
