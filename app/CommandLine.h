#pragma once

#include "engine/log/Log.h"
#include "game/session/GameSession.h"

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    game::SessionOptions session;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool dataDirGiven = false;
    // --content DIR: where the content is read from; empty: beside the executable.
    std::filesystem::path contentDir;
    // --check-content [DIR]: only read and check the content (of DIR when given) and exit.
    bool checkContent = false;
};

// What the command line asks for. Help and Version carry the text to print and exit 0; Error carries
// one line that names the bad argument and exits 2.
enum class CommandLineAction { Run, Help, Version, Error };

struct CommandLineResult {
    CommandLineAction action = CommandLineAction::Run;
    std::string text;
};

// Parses the arguments after the program name into out.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, CommandLine& out);

// The usage lines that --help starts with.
std::string Usage();

}  // namespace app
