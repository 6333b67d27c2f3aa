/*
 * Turns the arguments after the program name into a filled CommandLine and a result that says to
 * run, to print a text or to stop with an error. ParseCommandLine lets CLI11 split the arguments
 * and keeps the numbers as raw text, which CheckNumbers converts under one strict rule;
 * CheckRequests comes last and compares options with one another. The first failure ends the work
 * through Fail, so action Run means that nothing was refused. Values are written to the caller's
 * CommandLine as they are found, so after an error it may be partly filled.
 */
#include "app/CommandLine.h"

#include "game/services/attribution/Deeplink.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace app {

namespace {

// Has to fit in an int, because CheckNumbers casts the accepted value to one.
constexpr long long kMaxLevels = 1000000;

// The one rule for every number on the command line: plain decimal digits, and for seconds at most
// one '.' between digits. No sign, space, exponent, hexadecimal or "inf", so "3", "2.5" and "0" are
// numbers and " 3", "+3", "0x1", "1e3" and "3." are not.
bool IsDecimal(const std::string& text, bool allowFraction) {
    size_t digitsBefore = 0;
    size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digitsBefore;
    // Refuses empty text as well as a leading sign, space or dot, such as ".5".
    if (digitsBefore == 0) return false;
    if (i == text.size()) return true;
    if (!allowFraction || text[i] != '.') return false;
    const size_t dot = i++;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // For "2.5" dot is 1 and i ends at 3, which passes. For "3." i stops at 2, which is not past
    // dot + 1, and in "1.2.3" the second dot stops i before the end.
    return i == text.size() && i > dot + 1;
}

// A number too large for 64 bits, such as 18446744073709551616, comes back from from_chars as an
// error code instead of wrapping round. When max refuses a number, value has already been
// overwritten, so it may be used only after true.
bool ParseWhole(const std::string& text, unsigned long long max, unsigned long long& value) {
    if (!IsDecimal(text, false)) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value <= max;
}

// stod by itself would also take " 3", "1e3" and "inf", so the digit check comes first. It lets no
// sign through, so a parsed time is never negative.
bool ParseSeconds(const std::string& text, double& value) {
    if (!IsDecimal(text, true)) return false;
    // stod throws when the number is beyond the range of a double, for example a 1 followed by 400
    // zeros; that becomes an ordinary refusal.
    try {
        value = std::stod(text);
    } catch (const std::exception&) {
        return false;
    }
    return std::isfinite(value);
}

// --help starts with the usage lines instead of CLI11's generated one.
class UsageFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App*, std::string) const override { return Usage(); }
};

// The raw text of each option; numbers are checked after CLI11 has split the arguments so one rule
// covers them all and the error names the option as written.
struct RawArguments {
    std::string levels, seconds, seed, screenshotAt, logLevel;
};

CommandLineResult Fail(std::string message) { return {CommandLineAction::Error, std::move(message)}; }

CommandLineResult BadValue(const std::string& option, const std::string& text, const char* expected) {
    return Fail(fmt::format("bad value for {}: '{}' ({})", option, text, expected));
}

// count() tells an option that was given from one left out, so a missing option leaves the value
// already in out untouched.
CommandLineResult CheckNumbers(const CLI::App& cli, const RawArguments& raw, CommandLine& out) {
    unsigned long long whole = 0;
    if (cli.count("--levels")) {
        if (!ParseWhole(raw.levels, kMaxLevels, whole)) {
            return BadValue("--levels", raw.levels, "a whole number from 0 to 1000000");
        }
        out.session.levels = static_cast<int>(whole);
    }
    if (cli.count("--seed")) {
        if (!ParseWhole(raw.seed, std::numeric_limits<uint64_t>::max(), whole)) {
            return BadValue("--seed", raw.seed, "a whole number from 0 to 18446744073709551615");
        }
        out.session.seed = whole;
    }
    if (cli.count("--seconds") && !ParseSeconds(raw.seconds, out.session.seconds)) {
        return BadValue("--seconds", raw.seconds, "a number of seconds such as 30 or 2.5");
    }
    if (cli.count("--screenshot-at") && !ParseSeconds(raw.screenshotAt, out.session.screenshotAt)) {
        return BadValue("--screenshot-at", raw.screenshotAt, "a number of seconds such as 30 or 2.5");
    }
    // A default result has action Run, which ParseCommandLine reads as "no error here".
    return {};
}

// Requests that cannot be met are refused before the run instead of being silently dropped.
CommandLineResult CheckRequests(const CommandLine& out) {
    const auto& session = out.session;
    // A negative time stands for a missing --screenshot-at. A path with a time of -1 compares
    // false with true and is refused; a time of 0 counts as given.
    if (session.screenshotPath.empty() != (session.screenshotAt < 0)) {
        return Fail("--screenshot and --screenshot-at go together");
    }
    if (!session.screenshotPath.empty() && session.headless) {
        return Fail("--screenshot needs a window and cannot be used with --headless");
    }
    // Equal times pass: 30 with --seconds 30 is accepted, 31 is not. A negative seconds means no
    // end was set, so there is nothing to compare.
    if (session.screenshotAt >= 0 && session.seconds >= 0 && session.screenshotAt > session.seconds) {
        return Fail(fmt::format("--screenshot-at {} is after the run ends (--seconds {})", session.screenshotAt,
                                session.seconds));
    }
    return {};
}

}  // namespace

std::string Usage() {
    return "brimwarden [--headless] [--autoplay] [--levels N] [--seconds S] [--data-dir DIR] [--seed N]\n"
           "           [--content DIR] [--screenshot FILE --screenshot-at S] [--log-level debug|info|warning|error]\n"
           "           [brimwarden://reward?code=CODE]\n"
           "brimwarden --check-content [DIR]\n"
           "brimwarden --help | --version\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, CommandLine& out) {
    CLI::App cli("", "brimwarden");
    cli.formatter(std::make_shared<UsageFormatter>());
    // Without arguments this removes CLI11's own help flag, which would clash with the --help
    // registered below.
    cli.set_help_flag();
    bool help = false, version = false;
    RawArguments raw;
    std::string dataDir, contentDir, checkContentDir;
    // A flag takes no value and, like every option, comes once.
    const auto flag = [&cli](const char* name, bool& value, const char* description) {
        cli.add_flag(name, value, description)
            ->disable_flag_override()
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    };
    flag("--help", help, "Print this help and exit");
    flag("--version", version, "Print the version and exit");
    flag("--headless", out.session.headless, "No window: null renderer and audio, simulated clock");
    flag("--autoplay", out.session.autoplay, "The built-in bot plays");
    cli.add_option("--levels", raw.levels, "Stop after N completed levels")->type_name("N");
    cli.add_option("--seconds", raw.seconds, "Stop after S seconds of the game's clock (real time in a window)")
        ->type_name("S");
    cli.add_option("--data-dir", dataDir, "Where saves, preferences and logs go")->type_name("DIR");
    cli.add_option("--content", contentDir, "Read the content from DIR (default: beside the executable)")
        ->type_name("DIR");
    // DIR may be left out: the option then still counts as given and checkContentDir stays empty,
    // which is how the two forms are told apart below.
    cli.add_option("--check-content", checkContentDir, "Read and check every content file (of DIR), then exit 0 or 1")
        ->type_name("[DIR]")
        ->expected(0, 1);
    cli.add_option("--seed", raw.seed, "One seed for every random draw")->type_name("N");
    cli.add_option("--screenshot", out.session.screenshotPath, "Write a PNG of one frame to FILE")
        ->type_name("FILE");
    cli.add_option("--screenshot-at", raw.screenshotAt, "The simulated second of that frame")->type_name("S");
    cli.add_option("--log-level", raw.logLevel, "The least level logged (default info)")
        ->type_name("debug|info|warning|error");
    std::string link;
    cli.add_option("link", link, "A brimwarden:// link to open (what the desktop passes)")->type_name("LINK");

    // Without --headless the game opens a window.
    out.session.headless = false;
    // CLI11 reads arguments last to first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11 reports unknown options, repeated options and missing values by throwing; its message
    // becomes the error text.
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }
    // These two win over the checks below, so --help with --levels x still prints the help. A line
    // that CLI11 could not split has already failed above. With both flags, help comes first.
    if (help) return {CommandLineAction::Help, cli.help()};
    if (version) return {CommandLineAction::Version, fmt::format("brimwarden {}\n", BRIM_VERSION)};

    if (cli.count("--data-dir")) {
        if (dataDir.empty()) return BadValue("--data-dir", dataDir, "a folder");
        out.session.dataDir = dataDir;
        out.dataDirGiven = true;
    }
    // An empty contentDir later means the folder beside the executable, so an explicitly empty one
    // is refused instead of quietly choosing that folder.
    if (cli.count("--content")) {
        if (contentDir.empty()) return BadValue("--content", contentDir, "a folder");
        out.contentDir = contentDir;
    }
    if (cli.count("--check-content")) {
        // A bare --check-content goes together with --content DIR and checks that folder. Only two
        // folders at once are refused.
        if (cli.count("--content") && !checkContentDir.empty()) {
            return Fail("--check-content DIR and --content DIR name the same thing; give one");
        }
        out.checkContent = true;
        if (!checkContentDir.empty()) out.contentDir = checkContentDir;
    }
    // CheckRequests takes an empty path for a missing --screenshot, so an empty file name is
    // caught here, where the error can name it.
    if (cli.count("--screenshot") && out.session.screenshotPath.empty()) {
        return BadValue("--screenshot", out.session.screenshotPath, "a file name");
    }
    if (cli.count("--log-level") && !engine::Log::ParseLevel(raw.logLevel, out.logLevel)) {
        return BadValue("--log-level", raw.logLevel, "debug, info, warning or error");
    }
    // Has to run before CheckRequests, which compares the converted times.
    if (auto numbers = CheckNumbers(cli, raw, out); numbers.action == CommandLineAction::Error) return numbers;
    if (cli.count("link")) {
        // Only a link of the game's scheme is taken; whether it is well-formed is the game's to say.
        if (!game::Deeplink::HasGameScheme(link)) {
            return Fail(fmt::format("unexpected argument '{}': only a brimwarden:// link may follow the options",
                                    game::Deeplink::Printable(link)));
        }
        out.session.deeplink = link;
    }
    // Comes last because it needs the final path, times and headless flag together.
    return CheckRequests(out);
}

}  // namespace app
