/*
 * Runs ParseCommandLine on argument lists and checks the action it returns, the values it stores
 * and the text it gives back. Two tables drive the parameterized suites, one of accepted numbers
 * and one of refused arguments. Single tests cover flags, links, help and version.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::CommandLine;
using app::CommandLineAction;
using app::ParseCommandLine;

// One accepted argument list with the values expected afterwards. A number whose option is not
// given keeps its default: -1 levels, -1.0 seconds, seed 1.
struct Accepted {
    std::vector<std::string> args;
    int levels;
    double seconds;
    uint64_t seed;
};

class CommandLineAcceptsTest : public testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAcceptsTest, ReadsEveryNumberInPlainDecimal) {
    CommandLine commandLine;
    const auto result = ParseCommandLine(GetParam().args, commandLine);
    // A refused list stops the test here and prints the parser's message, since the values below
    // would say nothing.
    ASSERT_EQ(result.action, CommandLineAction::Run) << result.text;
    EXPECT_EQ(commandLine.session.levels, GetParam().levels);
    EXPECT_DOUBLE_EQ(commandLine.session.seconds, GetParam().seconds);
    EXPECT_EQ(commandLine.session.seed, GetParam().seed);
}

// The rows sit on the edges of each range. Zero levels or seconds is a real value, distinct from
// the default of -1. 1000000 is the highest level count taken, as 1000001 is refused below.
// Leading zeros are allowed, so 007 reads as 7. The largest seed is 2^64 - 1, the top of uint64_t.
// A value may follow its option or be joined to it with "=".
INSTANTIATE_TEST_SUITE_P(
    Numbers, CommandLineAcceptsTest,
    testing::Values(Accepted{{}, -1, -1.0, 1}, Accepted{{"--levels", "3"}, 3, -1.0, 1},
                    Accepted{{"--levels=0"}, 0, -1.0, 1}, Accepted{{"--levels", "1000000"}, 1000000, -1.0, 1},
                    Accepted{{"--seconds", "2.5"}, -1, 2.5, 1}, Accepted{{"--seconds", "0"}, -1, 0.0, 1},
                    Accepted{{"--seconds", "007"}, -1, 7.0, 1},
                    Accepted{{"--seed", "18446744073709551615"}, -1, -1.0, 18446744073709551615ull},
                    Accepted{{"--seed", "0", "--levels", "2", "--seconds", "10"}, 2, 10.0, 0}));

// Only a part of the message is compared, so its wording can change as long as it still names the
// argument or the reason.
struct Refused {
    std::vector<std::string> args;
    std::string messagePart;
};

class CommandLineRefusesTest : public testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefusesTest, NamesTheArgumentOnOneLine) {
    CommandLine commandLine;
    const auto result = ParseCommandLine(GetParam().args, commandLine);
    ASSERT_EQ(result.action, CommandLineAction::Error);
    EXPECT_NE(result.text.find(GetParam().messagePart), std::string::npos) << result.text;
    EXPECT_EQ(result.text.find('\n'), std::string::npos) << result.text;
}

// An empty value is refused like a malformed one. The seed here is 2^64, one more than uint64_t
// holds, and must not wrap to 0. The repeated --autoplay has other arguments in between, so
// comparing neighbours would not be enough to find it. For two links the message names the second.
// The last row asks for a picture at 6 s in a run of 5 s.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRefusesTest,
    testing::Values(
        // One rule for every number: no spaces, signs, hexadecimal, exponents or words.
        Refused{{"--levels", " 3"}, "--levels"}, Refused{{"--seconds", " 1"}, "--seconds"},
        Refused{{"--seconds", "0x1"}, "--seconds"}, Refused{{"--levels", "0x1"}, "--levels"},
        Refused{{"--seed", "+4"}, "--seed"}, Refused{{"--seed", "-4"}, "--seed"},
        Refused{{"--seconds", "1e3"}, "--seconds"}, Refused{{"--seconds", "inf"}, "--seconds"},
        Refused{{"--seconds", "3."}, "--seconds"}, Refused{{"--seconds", ".5"}, "--seconds"},
        Refused{{"--levels", "2.0"}, "--levels"}, Refused{{"--levels", "1000001"}, "--levels"},
        Refused{{"--seed", "18446744073709551616"}, "--seed"}, Refused{{"--levels", ""}, "--levels"},
        Refused{{"--screenshot-at", "1 "}, "--screenshot-at"},
        // Missing, repeated, unknown and stray arguments.
        Refused{{"--levels"}, "--levels"}, Refused{{"--levels", "1", "--levels", "2"}, "--levels"},
        Refused{{"--headless", "--headless"}, "--headless"},
        Refused{{"--autoplay", "--seconds", "1", "--autoplay"}, "--autoplay"},
        Refused{{"--speed", "3"}, "--speed"}, Refused{{"extra"}, "extra"},
        Refused{{"--headless=false"}, "headless"}, Refused{{"--data-dir", ""}, "--data-dir"},
        Refused{{"--log-level", "verbose"}, "--log-level"},
        // Only a link of the game's scheme may stand alone, and only one.
        Refused{{"/etc/passwd"}, "only a brimwarden:// link"}, Refused{{"https://x.org"}, "only a brimwarden:// link"},
        Refused{{"brimwarden://reward?code=A", "brimwarden://reward?code=B"}, "brimwarden://reward?code=B"},
        // Requests that cannot be met.
        Refused{{"--screenshot", "a.png"}, "go together"}, Refused{{"--screenshot-at", "2"}, "go together"},
        Refused{{"--headless", "--screenshot", "a.png", "--screenshot-at", "1"}, "--headless"},
        Refused{{"--seconds", "5", "--screenshot", "a.png", "--screenshot-at", "6"}, "after the run ends"}));

TEST(CommandLineTest, ReadsFlagsFoldersAndLevels) {
    CommandLine commandLine;
    const auto result = ParseCommandLine({"--headless", "--autoplay", "--data-dir", "some/dir", "--log-level", "debug"},
                                         commandLine);
    ASSERT_EQ(result.action, CommandLineAction::Run) << result.text;
    EXPECT_TRUE(commandLine.session.headless);
    EXPECT_TRUE(commandLine.session.autoplay);
    EXPECT_TRUE(commandLine.dataDirGiven);
    EXPECT_EQ(commandLine.session.dataDir, "some/dir");
    EXPECT_EQ(commandLine.logLevel, engine::LogLevel::Debug);

    // A picture at the very end of the run is allowed: 5 s of 5 s passes, while 6 of 5 is refused
    // in the table above. The new object keeps the flags of the first parse out of the
    // EXPECT_FALSE checks.
    CommandLine windowed;
    ASSERT_EQ(ParseCommandLine({"--screenshot", "a.png", "--screenshot-at", "5", "--seconds", "5"}, windowed).action,
              CommandLineAction::Run);
    EXPECT_FALSE(windowed.session.headless);
    EXPECT_FALSE(windowed.dataDirGiven);
    EXPECT_DOUBLE_EQ(windowed.session.screenshotAt, 5.0);
}

TEST(CommandLineTest, TakesALinkOfTheGamesSchemeAsTheDesktopPassesIt) {
    // Well-formed or not, a link of the scheme is the game's to read: the run goes on.
    for (const std::string link : {"brimwarden://reward?code=ABC", "BRIMWARDEN://reward?code=%00", "brimwarden:"}) {
        // Made anew for each link, so a link left from the pass before cannot satisfy the check.
        CommandLine commandLine;
        const auto result = ParseCommandLine({"--headless", link}, commandLine);
        ASSERT_EQ(result.action, CommandLineAction::Run) << link << ": " << result.text;
        // The link is kept exactly as given: capitals stay and %00 is not decoded.
        EXPECT_EQ(commandLine.session.deeplink, link);
    }
    CommandLine none;
    ASSERT_EQ(ParseCommandLine({"--headless"}, none).action, CommandLineAction::Run);
    EXPECT_TRUE(none.session.deeplink.empty());
}

TEST(CommandLineTest, HelpPrintsTheUsageAndVersionTheVersion) {
    CommandLine commandLine;
    // Help wins over a valid option given before it, and the action is Help, not Run.
    const auto help = ParseCommandLine({"--levels", "3", "--help"}, commandLine);
    ASSERT_EQ(help.action, CommandLineAction::Help);
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the usage.
    EXPECT_EQ(help.text.rfind(app::Usage(), 0), 0u) << help.text;
    EXPECT_NE(help.text.find("--screenshot-at"), std::string::npos);

    const auto version = ParseCommandLine({"--version"}, commandLine);
    ASSERT_EQ(version.action, CommandLineAction::Version);
    EXPECT_EQ(version.text.rfind("brimwarden ", 0), 0u) << version.text;
}

}  // namespace
