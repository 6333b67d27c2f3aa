#pragma once

#include "engine/log/Log.h"
#include "game/core/GameSession.h"

#include <string>
#include <vector>

namespace app {

struct CommandLine {
    game::SessionOptions session;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool dataDirGiven = false;
};

// Parses the arguments after the program name. On a bad or unknown argument returns false and sets
// error to one line that names it.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

}  // namespace app
