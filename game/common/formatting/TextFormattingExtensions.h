#pragma once

#include <string>

namespace game {

// How a shortened number drops the digits it cannot show.
enum class SuffixRounding {
    Down,     // towards zero: a balance is never shown larger than it is
    Nearest,  // halves away from zero
    Up,       // away from zero
};

// The short texts the counters show: numbers with a thousands suffix ("1.2K", "3.4M") and
// seconds as minutes and seconds ("01:05").
class TextFormattingExtensions {
public:
    static constexpr int kAutomaticSuffix = -1;

    // value divided by the largest power of 1000 it reaches, with at most maxPrecision decimals
    // (trailing zeros dropped) and the suffix of that power: K, M, B, T, then aa, ab, ... for the
    // powers past trillions. suffixSize forces a power instead (0: no suffix, 1: thousands, ...).
    // smallSuffix writes k, m, b, t; useSpace puts a space before the suffix. A value that is not
    // a finite number gives an empty text.
    static std::string GetNumberWithSuffix(double value, int maxPrecision = 1, bool useSpace = false,
                                           int suffixSize = kAutomaticSuffix, bool smallSuffix = false,
                                           SuffixRounding rounding = SuffixRounding::Down);

    // "mm:ss" with at least two digits of minutes ("00:09", "01:05", "125:00"). Part seconds count
    // as a whole second, so a countdown reads "00:00" only when it is over; negative and
    // non-finite values read "00:00".
    static std::string GetMinutesSecondsText(double seconds);

    // The suffix of a power of 1000 (0 gives none).
    static std::string Suffix(int power, bool smallSuffix);
};

}  // namespace game
