#include "app/CommandLine.h"
#include "engine/content/ContentRoot.h"
#include "engine/log/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/DataFolderLock.h"
#include "game/session/ContentCheck.h"
#include "game/session/GameContent.h"
#include "game/session/GameSession.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

// --content DIR, else the content installed beside the executable; false (with the error printed)
// when there is no such folder.
bool FindContent(const app::CommandLine& commandLine) {
    std::filesystem::path root = commandLine.contentDir;
    if (root.empty()) root = engine::ContentRoot::BesideExecutable(engine::ContentRoot::RunningExecutable(), "brimwarden");
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::fprintf(stderr, "brimwarden: no content folder at %s (give one with --content DIR)\n", root.c_str());
        return false;
    }
    engine::ContentRoot::Set(std::filesystem::canonical(root, ec));
    return true;
}

// Every content file, read and checked as the game reads it. The report goes to standard error:
// every problem for --check-content, the first one before a run (which then does not start).
bool ContentIsGood(bool reportAll) {
    engine::Templates templates;
    game::RegisterGameContent(templates);
    const std::vector<std::string> problems = game::ContentCheck::Run(engine::ContentRoot::Path(), templates);
    for (size_t i = 0; i < problems.size() && (reportAll || i == 0); ++i) {
        std::fprintf(stderr, "brimwarden: %s\n", problems[i].c_str());
    }
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    const app::CommandLineResult parsed =
        app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), commandLine);
    std::string error;
    switch (parsed.action) {
        case app::CommandLineAction::Help:
        case app::CommandLineAction::Version: std::cout << parsed.text << std::flush; return 0;
        case app::CommandLineAction::Error: std::fprintf(stderr, "brimwarden: %s\n", parsed.text.c_str()); return 2;
        case app::CommandLineAction::Run: break;
    }
    engine::Log::SetLevel(commandLine.logLevel);
    if (!FindContent(commandLine)) return 1;
    if (commandLine.checkContent) {
        const bool good = ContentIsGood(true);
        if (good) std::printf("content is good: %s\n", engine::ContentRoot::Path().c_str());
        return good ? 0 : 1;
    }
    if (!ContentIsGood(false)) return 1;
    if (!commandLine.dataDirGiven) {
        engine::DataFolder::SetApplicationName("brimwarden");
        commandLine.session.dataDir = engine::DataFolder::Path();
    }
    std::error_code ec;
    std::filesystem::create_directories(commandLine.session.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "brimwarden: cannot create the data folder %s: %s\n",
                     commandLine.session.dataDir.c_str(), ec.message().c_str());
        return 2;
    }
    // A second game on the same folder would interleave its writes with ours: it stops here,
    // before it has read or written anything.
    engine::DataFolderLock lock;
    switch (lock.Acquire(commandLine.session.dataDir, "brimwarden.lock", error)) {
        case engine::DataFolderLock::Result::InUse:
            std::fprintf(stderr, "brimwarden: %s is in use by another Brimwarden\n",
                         commandLine.session.dataDir.c_str());
            return 1;
        case engine::DataFolderLock::Result::Failed:
            std::fprintf(stderr, "brimwarden: warning: running without the data folder lock: %s\n", error.c_str());
            break;
        case engine::DataFolderLock::Result::Acquired: break;
    }
    engine::Log::OpenFile(commandLine.session.dataDir / "brimwarden.log");
    try {
        game::GameSession session(commandLine.session);
        game::SessionSummary summary = session.Run();
        std::cout << summary.ToJson() << std::endl;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "brimwarden: %s\n", failure.what());
        return 1;
    }
    return 0;
}
