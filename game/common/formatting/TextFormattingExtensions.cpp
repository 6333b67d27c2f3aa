/*
 * Turns numbers and durations into short counter texts. A number is handled as a magnitude: a
 * power of 1000 is chosen, the scaled value rounded and its zeros trimmed, and the sign and suffix
 * are put back last. Working without the sign is what makes rounding down mean towards zero for
 * negative values too.
 */
#include "game/common/formatting/TextFormattingExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

constexpr std::array<const char*, 4> kLargeSuffixes = {"K", "M", "B", "T"};
constexpr std::array<const char*, 4> kSmallSuffixes = {"k", "m", "b", "t"};
constexpr int kLetters = 26;
// Four named suffixes plus 26 * 26 letter pairs give 680 powers, the last being "zz".
constexpr int kMaxPower = static_cast<int>(kLargeSuffixes.size()) + kLetters * kLetters;
constexpr int kMaxPrecision = 6;
// Products such as 4.35 * 100 land a hair below the whole number they stand for.
constexpr double kRoundingSlack = 1e-9;
// Longer than any countdown; keeps the whole seconds inside a 64-bit count.
constexpr double kMaxSeconds = 1e12;

int PowerOf(double magnitude) {
    int power = 0;
    while (power < kMaxPower && magnitude >= 1000.0) {
        magnitude /= 1000.0;
        ++power;
    }
    return power;
}

double RoundTo(double value, int decimals, SuffixRounding rounding) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    switch (rounding) {
        // 4.35 * 100 comes out just under 435; without the slack, flooring would show 4.34.
        case SuffixRounding::Down: return std::floor(scaled + kRoundingSlack) / factor;
        case SuffixRounding::Nearest: return std::round(scaled) / factor;
        case SuffixRounding::Up: return std::ceil(scaled - kRoundingSlack) / factor;
    }
    return value;
}

std::string WithoutTrailingZeros(std::string text) {
    // Whole numbers leave here, otherwise "100" would be trimmed to "1".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string TextFormattingExtensions::Suffix(int power, bool smallSuffix) {
    if (power <= 0) return "";
    if (power <= static_cast<int>(kLargeSuffixes.size())) {
        return (smallSuffix ? kSmallSuffixes : kLargeSuffixes)[power - 1];
    }
    // Power 5 gives index 0 and "aa", power 6 gives "ab", and power 31 gives index 26 and "ba".
    const int index = std::min(power, kMaxPower) - static_cast<int>(kLargeSuffixes.size()) - 1;
    return {static_cast<char>('a' + index / kLetters), static_cast<char>('a' + index % kLetters)};
}

std::string TextFormattingExtensions::GetNumberWithSuffix(double value, int maxPrecision, bool useSpace,
                                                          int suffixSize, bool smallSuffix, SuffixRounding rounding) {
    if (!std::isfinite(value)) return "";
    const int decimals = std::clamp(maxPrecision, 0, kMaxPrecision);
    const double magnitude = std::fabs(value);
    const bool automatic = suffixSize < 0;
    int power = automatic ? PowerOf(magnitude) : std::min(suffixSize, kMaxPower);
    double shown = RoundTo(magnitude / std::pow(1000.0, power), decimals, rounding);
    // 999 999 rounded to the nearest tenth of a thousand is a million.
    if (automatic && shown >= 1000.0 && power < kMaxPower) {
        // At one decimal, 999.999 rounds to 1000.0, so the original magnitude is divided again and
        // gives "1M". A forced power is left as asked.
        ++power;
        shown = RoundTo(magnitude / std::pow(1000.0, power), decimals, rounding);
    }
    std::string digits = WithoutTrailingZeros(fmt::format("{:.{}f}", shown, decimals));
    // Checked on the finished digits, so -0.04 at one decimal reads "0" and not "-0".
    const bool negative = value < 0.0 && digits != "0";
    const std::string suffix = Suffix(power, smallSuffix);
    return fmt::format("{}{}{}{}", negative ? "-" : "", digits, suffix.empty() || !useSpace ? "" : " ", suffix);
}

std::string TextFormattingExtensions::GetMinutesSecondsText(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return "00:00";
    // 64.2 becomes 65 and reads "01:05". The slack keeps a tiny excess over a whole second from
    // adding another.
    const auto whole = static_cast<long long>(std::ceil(std::min(seconds, kMaxSeconds) - kRoundingSlack));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace game
