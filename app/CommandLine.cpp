#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

bool ParseInt(const std::string& text, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value) && value >= 0.0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    // Without --headless the game opens a window.
    out.session.headless = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& text) {
            if (i + 1 >= args.size()) {
                error = "missing value for " + arg;
                return false;
            }
            text = args[++i];
            return true;
        };
        auto bad = [&](const std::string& text) {
            error = "bad value for " + arg + ": " + text;
            return false;
        };
        std::string text;
        if (arg == "--headless") {
            out.session.headless = true;
        } else if (arg == "--autoplay") {
            out.session.autoplay = true;
        } else if (arg == "--levels") {
            long long levels = 0;
            if (!value(text)) return false;
            if (!ParseInt(text, levels) || levels < 0 || levels > 1000000) return bad(text);
            out.session.levels = static_cast<int>(levels);
        } else if (arg == "--seconds") {
            if (!value(text)) return false;
            if (!ParseSeconds(text, out.session.seconds)) return bad(text);
        } else if (arg == "--data-dir") {
            if (!value(text)) return false;
            if (text.empty()) return bad(text);
            out.session.dataDir = text;
            out.dataDirGiven = true;
        } else if (arg == "--seed") {
            long long seed = 0;
            if (!value(text)) return false;
            if (!ParseInt(text, seed) || seed < 0) return bad(text);
            out.session.seed = static_cast<uint64_t>(seed);
        } else if (arg == "--screenshot") {
            if (!value(text)) return false;
            if (text.empty()) return bad(text);
            out.session.screenshotPath = text;
        } else if (arg == "--screenshot-at") {
            if (!value(text)) return false;
            if (!ParseSeconds(text, out.session.screenshotAt)) return bad(text);
        } else if (arg == "--log-level") {
            if (!value(text)) return false;
            if (!engine::Log::ParseLevel(text, out.logLevel) || out.logLevel == engine::LogLevel::Debug) {
                return bad(text);
            }
        } else {
            error = "unknown argument: " + arg;
            return false;
        }
    }
    if (out.session.screenshotPath.empty() != (out.session.screenshotAt < 0)) {
        error = "--screenshot and --screenshot-at go together";
        return false;
    }
    return true;
}

}  // namespace app
