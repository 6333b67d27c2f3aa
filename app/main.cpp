#include "app/CommandLine.h"
#include "engine/log/Log.h"
#include "engine/prefs/DataFolder.h"
#include "game/core/GameSession.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    std::string error;
    if (!app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), commandLine, error)) {
        std::fprintf(stderr, "brimwarden: %s\n", error.c_str());
        return 2;
    }
    engine::Log::SetLevel(commandLine.logLevel);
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
