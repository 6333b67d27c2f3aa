#include "game/services/attribution/Deeplink.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace game {
namespace {

struct Accepted {
    std::string text;
    std::string action;
    // The map has the same comparator as the parsed link's Parameters, since maps of different
    // types cannot be compared with ==.
    std::map<std::string, std::string, std::less<>> parameters;
};

class DeeplinkAcceptsTest : public testing::TestWithParam<Accepted> {};

// The cases show what is tolerated: capitals in the scheme, one slash after the action, and a link
// with no query, which gives an empty map. Values keep their case, as in "Forge-Crew_2".
TEST_P(DeeplinkAcceptsTest, ReadsTheActionAndItsParameters) {
    std::string whyNot;
    const auto link = Deeplink::Parse(GetParam().text, whyNot);
    // Stops here on a refusal, since the lines below read through the result. The reason is
    // printed to explain the failure.
    ASSERT_TRUE(link) << GetParam().text << ": " << whyNot;
    EXPECT_EQ(link->Action, GetParam().action);
    EXPECT_EQ(link->Parameters, GetParam().parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Links, DeeplinkAcceptsTest,
    testing::Values(Accepted{"brimwarden://reward?code=ABC", "reward", {{"code", "ABC"}}},
                    Accepted{"BrimWarden://reward?code=ABC", "reward", {{"code", "ABC"}}},
                    Accepted{"brimwarden://reward/?code=ABC", "reward", {{"code", "ABC"}}},
                    Accepted{"brimwarden://reward?code=Forge-Crew_2", "reward", {{"code", "Forge-Crew_2"}}},
                    Accepted{"brimwarden://reward?code=ABC&from=stream", "reward", {{"code", "ABC"}, {"from", "stream"}}},
                    Accepted{"brimwarden://open", "open", {}}));

// A link and a fragment of its refusal, so the rest of the message can be reworded without
// touching the table.
struct Refused {
    std::string text;
    std::string reason;  // a part of the reason given
};

class DeeplinkRefusesTest : public testing::TestWithParam<Refused> {};

// The reasons also fix which check speaks first. A code of 33 letters is a bad value, but one of
// 300 is reported as a link that is too long. A trailing "&" counts as a further, empty parameter
// and is refused for having no '='. Nine parameters are too many.
TEST_P(DeeplinkRefusesTest, GivesTheReason) {
    std::string whyNot;
    EXPECT_FALSE(Deeplink::Parse(GetParam().text, whyNot)) << GetParam().text;
    EXPECT_NE(whyNot.find(GetParam().reason), std::string::npos) << GetParam().text << ": " << whyNot;
}

// Links that try to name a file, a path, a command or another address, and plain mistakes.
INSTANTIATE_TEST_SUITE_P(
    Links, DeeplinkRefusesTest,
    testing::Values(
        Refused{"", "not a brimwarden"}, Refused{"https://example.org/?code=ABC", "not a brimwarden"},
        Refused{"file:///etc/passwd", "not a brimwarden"}, Refused{"brimwarden:reward?code=ABC", "followed by //"},
        Refused{"brimwarden:///etc/passwd", "action"}, Refused{"brimwarden://reward/../../etc/passwd?code=ABC", "action"},
        Refused{"brimwarden://reward/sub?code=ABC", "action"}, Refused{"brimwarden://user@reward?code=ABC", "action"},
        Refused{"brimwarden://reward:80?code=ABC", "action"}, Refused{"brimwarden://Reward?code=ABC", "action"},
        Refused{"brimwarden://?code=ABC", "action"}, Refused{"brimwarden://reward?code", "no '='"},
        Refused{"brimwarden://reward?code=", "value of code"}, Refused{"brimwarden://reward?code=%41BC", "value of code"},
        Refused{"brimwarden://reward?code=ABC#top", "value of code"},
        Refused{"brimwarden://reward?code=ABC;rm%20-rf", "value of code"},
        Refused{"brimwarden://reward?code=$(reboot)", "value of code"},
        Refused{"brimwarden://reward?code=..%2F..%2Fsave", "value of code"},
        Refused{"brimwarden://reward?code=A/B", "value of code"}, Refused{"brimwarden://reward?code=A\nB", "value of code"},
        Refused{"brimwarden://reward?code=" + std::string(33, 'A'), "value of code"},
        Refused{"brimwarden://reward?code=ABC&", "no '='"}, Refused{"brimwarden://reward?Code=ABC", "parameter name"},
        Refused{"brimwarden://reward?=ABC", "parameter name"},
        Refused{"brimwarden://reward?code=ABC&code=DEF", "given twice"},
        Refused{"brimwarden://reward?a=1&b=1&c=1&d=1&e=1&f=1&g=1&h=1&i=1", "too many"},
        Refused{"brimwarden://reward?code=" + std::string(300, 'A'), "longer than"}));

TEST(DeeplinkTest, PrintableTextHasNoControlCharactersAndAShortLength) {
    // The newline and the escape character each become one '?', while the printable "[2J" after
    // the escape stays. The \x1b escape ends before '[', which is not a hexadecimal digit.
    EXPECT_EQ(Deeplink::Printable("brimwarden://a\nb\x1b[2J"), "brimwarden://a?b?[2J");
    const std::string shown = Deeplink::Printable(std::string(500, 'x'));
    EXPECT_LT(shown.size(), 100u);
    EXPECT_TRUE(Deeplink::HasGameScheme("BRIMWARDEN://x"));
    // The scheme must match in full up to the colon, and at the start of the text: one more
    // letter, or a path that merely ends in the name, is not enough.
    EXPECT_FALSE(Deeplink::HasGameScheme("brimwardenx://x"));
    EXPECT_FALSE(Deeplink::HasGameScheme("/home/brimwarden:"));
}

}  // namespace
}  // namespace game
