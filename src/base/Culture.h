#pragma once

#include "base/Format.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor {

/// How a locale writes numbers and dates for a reader: its separators, and the patterns (of `DateTime::ToString`)
/// that the short date "d" and the general date and time "G" stand for. Digits are grouped in threes, the minus sign
/// is "-" and the halves of the day are "AM" and "PM" in every locale.
struct Culture {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string shortDate = "MM/dd/yyyy";
    std::string longTime = "HH:mm:ss";
    /// The locale whose way of writing sums of money `Money` follows, as the system's Unicode library names it; empty
    /// for the invariant culture, which writes them as US English does.
    std::string monetaryLocale;

    bool operator==(const Culture&) const = default;

    /// A sum in the currency of that ISO 4217 code, with the symbol, its place and the decimals that the locale gives
    /// it: 14.99 dollars are "14,99 US$" under es_ES (with a no-break space) and "$14.99" under en_US.
    std::string Money(double amount, std::string_view isoCurrency) const;

    /// The forms of `Format`, the same everywhere.
    static const Culture& Invariant();
    /// By a locale name such as "es_ES.UTF-8", "en_US" or "es", as the locale data of the system's Unicode library
    /// writes it, with a four-digit year. "C", "POSIX" and a language that the library holds no data for give the
    /// invariant culture.
    static Culture Named(std::string_view locale);
    /// The desktop's: numbers as LC_ALL, else LC_NUMERIC, else LANG says, dates as LC_ALL, else LC_TIME, else LANG, and
    /// money as LC_ALL, else LC_MONETARY, else LANG.
    static Culture FromEnvironment();
    /// `FromEnvironment` as it was when first asked for.
    static const Culture& Desktop();
    /// For a program that pins its locale instead; the main thread only.
    static void SetDesktop(const Culture& culture);
};

/// `Format` for what the player reads: numbers and dates in the desktop's culture. Log lines, the wire and stored
/// files keep to `Format`.
template <class... Args>
std::string DisplayFormat(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...}, Culture::Desktop());
}

/// `FormatValue` in the desktop's culture: `DisplayValue(486200, "N0")` is "486.200" under es_ES.
inline std::string DisplayValue(const FormatArgument& value, std::string_view style = {}) {
    return value.Formatted(style, Culture::Desktop());
}

} // namespace Com::Brenmoor
