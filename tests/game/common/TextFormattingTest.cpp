/*
 * Tables of inputs and expected texts fix the exact output of the number and time formatting.
 * Numbers are divided by powers of a thousand and given a suffix, with the rounding mode deciding
 * the last digit kept. Times become minutes and seconds. Values that are not finite have a defined
 * result in both: an empty text for numbers and 00:00 for times.
 */
#include "game/common/formatting/TextFormattingExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

// One call of GetNumberWithSuffix: the fields follow the order of its parameters, with the
// expected text last.
struct SuffixCase {
    double value;
    int precision;
    bool useSpace;
    // Chooses the power of a thousand: -1 picks it from the size of the number, 0 uses no suffix
    // and 1 forces thousands, so 500 reads 0.5K.
    int suffixSize;
    // Writes the suffix in lower case, 1.2k for 1.2K.
    bool smallSuffix;
    SuffixRounding rounding;
    const char* expected;
};

TEST(TextFormattingTest, NumbersShortenToTheirLargestThousandsPower) {
    constexpr auto Down = SuffixRounding::Down;
    constexpr auto Nearest = SuffixRounding::Nearest;
    constexpr auto Up = SuffixRounding::Up;
    // Down cuts towards zero: 1299 gives 1.2K and -1234 gives -1.2K, where a floor would give
    // -1.3K. A result of zero has no sign, so -0.04 reads 0. Trailing zeros are dropped, so 1000
    // reads 1K, not 1.0K. The 4350 row guards against binary error, because 4.35 times 100 comes
    // out slightly under 435 in a double and a bare cut would show 4.34K. With suffix size 0 the
    // space is left out too, as there is nothing to separate.
    const SuffixCase cases[] = {
        {0, 1, false, -1, false, Down, "0"},
        {999, 1, false, -1, false, Down, "999"},
        {1000, 1, false, -1, false, Down, "1K"},
        {1234, 1, false, -1, false, Down, "1.2K"},
        {1299, 1, false, -1, false, Down, "1.2K"},
        {1250, 1, false, -1, false, Nearest, "1.3K"},
        {1201, 1, false, -1, false, Up, "1.3K"},
        {4350, 2, false, -1, false, Down, "4.35K"},
        {1234567, 2, false, -1, false, Down, "1.23M"},
        {1999, 0, false, -1, false, Down, "1K"},
        {2.5e9, 1, false, -1, false, Down, "2.5B"},
        {7e12, 1, false, -1, false, Down, "7T"},
        {1e15, 1, false, -1, false, Down, "1aa"},
        {3e18, 1, false, -1, false, Down, "3ab"},
        {-1234, 1, false, -1, false, Down, "-1.2K"},
        {-0.04, 1, false, -1, false, Down, "0"},
        {1200, 1, true, -1, false, Down, "1.2 K"},
        {1200, 1, false, -1, true, Down, "1.2k"},
        {12.34, 1, false, -1, false, Down, "12.3"},
        {500, 1, false, 1, false, Down, "0.5K"},
        {12345, 1, false, 0, false, Down, "12345"},
        {1200, 1, true, 0, false, Down, "1200"},
    };
    for (const SuffixCase& c : cases) {
        EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(c.value, c.precision, c.useSpace, c.suffixSize,
                                                                c.smallSuffix, c.rounding),
                  c.expected)
            << "value " << c.value << " precision " << c.precision;
    }
}

TEST(TextFormattingTest, RoundingUpToAThousandMovesToTheNextSuffix) {
    // 999999 is 999.999 thousand. Cut to one decimal it stays 999.9K, but rounded it becomes
    // 1000.0K, so the suffix has to be chosen again after rounding to give 1M.
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(999999, 1, false, -1, false, SuffixRounding::Down),
              "999.9K");
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(999999, 1, false, -1, false, SuffixRounding::Nearest),
              "1M");
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(999999, 1, false, -1, false, SuffixRounding::Up), "1M");
    // A forced suffix stays, however large the number.
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(999999, 1, false, 1, false, SuffixRounding::Nearest),
              "1000K");
}

TEST(TextFormattingTest, NumbersThatAreNotFiniteGiveAnEmptyText) {
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(std::nan("")), "");
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(std::numeric_limits<double>::infinity()), "");
    // The largest double still has a suffix.
    EXPECT_FALSE(TextFormattingExtensions::GetNumberWithSuffix(std::numeric_limits<double>::max()).empty());
}

TEST(TextFormattingTest, SecondsReadAsMinutesAndSecondsCountingPartSecondsWhole) {
    // Part seconds round up before the split, so 59.2 becomes 60 and carries into 01:00. Minutes
    // never turn into hours: 7500 s reads 125:00. Negative times count as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},     {9, "00:09"},     {0.4, "00:01"},   {59.2, "01:00"},
        {65, "01:05"},    {3600, "60:00"},  {7500, "125:00"}, {-5, "00:00"},
        {std::nan(""), "00:00"},            {std::numeric_limits<double>::infinity(), "00:00"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(TextFormattingExtensions::GetMinutesSecondsText(seconds), expected) << seconds << " s";
    }
}

}  // namespace
}  // namespace game
