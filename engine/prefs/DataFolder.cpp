/*
 * Decides where the program keeps its data and creates that folder on request. The setters only
 * store values in one shared state; Path reads them anew at each call, so a change applies from
 * the next call on. An explicitly chosen folder wins over the environment, and the application
 * name matters only without one.
 */
#include "engine/prefs/DataFolder.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

struct FolderState {
    std::filesystem::path chosen;
    std::string applicationName;
    // The last folder whose failure was logged.
    std::filesystem::path reportedFailure;
};

FolderState& State() {
    // Built on first use, so it also works during static initialisation of other code.
    static FolderState state;
    return state;
}

// The program registers its name; until it does, the running program's file name stands in.
std::string_view ApplicationName(const FolderState& state) {
    return state.applicationName.empty() ? std::string_view(program_invocation_short_name)
                                         : std::string_view(state.applicationName);
}

// An unset variable and an empty one look the same to the caller.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

void DataFolder::Set(std::filesystem::path folder) { State().chosen = std::move(folder); }

void DataFolder::Clear() { State().chosen.clear(); }

void DataFolder::SetApplicationName(std::string name) { State().applicationName = std::move(name); }

std::filesystem::path DataFolder::PlatformDefault(std::string_view xdgDataHome, std::string_view home,
                                                  std::string_view applicationName) {
    // The base directory specification ignores relative values of XDG_DATA_HOME.
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / applicationName;
    }
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / applicationName;
    return std::filesystem::current_path() / (std::string(applicationName) + "-data");
}

std::filesystem::path DataFolder::Path() {
    FolderState& state = State();
    std::filesystem::path folder = state.chosen.empty()
        ? PlatformDefault(Environment("XDG_DATA_HOME"), Environment("HOME"), ApplicationName(state))
        : state.chosen;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error. A repeated failure for the same folder is logged once, and
    // the path is returned regardless.
    if (error && state.reportedFailure != folder) {
        state.reportedFailure = folder;
        Log::Error("Cannot create the data folder {}: {}", folder.string(), error.message());
    }
    return folder;
}

}  // namespace engine
