#include "base/Culture.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace Com::Brenmoor {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// The languages that the library holds data for. A locale of any other falls back to the process's default locale
/// inside the library, which would make the culture depend on what happened to be asked before.
bool HasDataFor(const icu::Locale& locale) {
    static const std::set<std::string> languages = [] {
        std::set<std::string> known;
        std::int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        for (const icu::Locale& available : std::span(locales, static_cast<std::size_t>(count))) {
            known.insert(available.getLanguage());
        }
        return known;
    }();
    return languages.contains(locale.getLanguage());
}

/// The library's locale for a name such as "es_ES.UTF-8@euro" (language, territory, code set and modifier), with
/// Latin digits, since those are the ones we write. None for the C locale, and for a name of no language held.
std::optional<icu::Locale> LocaleNamed(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const bool isWellFormed = !name.empty() && std::ranges::all_of(name, [](char character) {
        return IsAsciiLetter(character) || character == '_' || character == '-';
    });
    if (!isWellFormed || name == "C" || name == "POSIX") {
        return std::nullopt;
    }
    icu::Locale locale(std::string(name).c_str());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    if (locale.isBogus() || U_FAILURE(status) || !HasDataFor(locale)) {
        return std::nullopt;
    }
    return locale;
}

/// The letters and widths of a pattern's fields, in order, each with the literal text that comes before it. Quoted
/// text is literal.
struct PatternField {
    char letter;
    std::size_t width;
    std::string before;
};

std::vector<PatternField> FieldsOf(const std::string& pattern) {
    std::vector<PatternField> fields;
    std::string literal;
    bool isQuoted = false;
    for (std::size_t at = 0; at < pattern.size();) {
        const char character = pattern[at];
        if (character == '\'') {
            if (pattern.substr(at, 2) == "''") {
                literal += '\'';
                at += 2;
                continue;
            }
            isQuoted = !isQuoted;
            ++at;
        } else if (!isQuoted && IsAsciiLetter(character)) {
            const std::size_t width = std::min(pattern.find_first_not_of(character, at), pattern.size()) - at;
            fields.push_back({character, width, std::exchange(literal, {})});
            at += width;
        } else {
            literal += character;
            ++at;
        }
    }
    return fields;
}

std::string PatternOf(const icu::DateFormat* format) {
    icu::UnicodeString pattern;
    if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format)) {
        simple->toPattern(pattern);
    }
    return ToUtf8(pattern);
}

/// The locale's short date in its order, with its first separator and its padding of the day and the month, and
/// always with the whole year. What the library's pattern holds beside those three fields is dropped.
std::string ShortDateOf(const icu::Locale& locale) {
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    std::vector<PatternField> fields;
    for (PatternField& field : FieldsOf(PatternOf(format.get()))) {
        field.letter = field.letter == 'L' ? 'M' : field.letter;
        if (field.letter == 'y' || field.letter == 'M' || field.letter == 'd') {
            fields.push_back(std::move(field));
        }
    }
    const auto hasAll = [&fields] {
        return std::ranges::all_of(std::string_view("yMd"), [&fields](char letter) {
            return std::ranges::count(fields, letter, &PatternField::letter) == 1;
        });
    };
    // A separator with a letter of our own patterns in it would read as a field.
    if (fields.size() != 3 || !hasAll() || fields[1].before.empty() ||
        std::ranges::any_of(fields[1].before, IsAsciiLetter)) {
        return Culture::Invariant().shortDate;
    }
    std::string date;
    for (const PatternField& field : fields) {
        date += date.empty() ? "" : fields[1].before;
        date += field.letter == 'y' ? std::string("yyyy") : std::string(field.width >= 2 ? 2 : 1, field.letter);
    }
    return date;
}

/// The locale's clock, to the second: its cycle of twelve or twenty-four hours, and whether it pads the hour.
std::string LongTimeOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    const UDateFormatHourCycle cycle = U_SUCCESS(status) ? generator->getDefaultHourCycle(status) : UDAT_HOUR_CYCLE_23;
    const bool isTwelveHour = U_SUCCESS(status) && (cycle == UDAT_HOUR_CYCLE_11 || cycle == UDAT_HOUR_CYCLE_12);

    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    const std::vector<PatternField> fields = FieldsOf(PatternOf(format.get()));
    const auto hour = std::ranges::find_if(fields, [](const PatternField& field) {
        return std::string_view("hHkK").find(field.letter) != std::string_view::npos;
    });
    const std::size_t width = hour != fields.end() && hour->width >= 2 ? 2 : 1;
    return std::string(width, isTwelveHour ? 'h' : 'H') + (isTwelveHour ? ":mm:ss tt" : ":mm:ss");
}

std::string SymbolOf(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol symbol,
                     std::string_view fallback) {
    std::string text = ToUtf8(symbols.getSymbol(symbol));
    return text.empty() ? std::string(fallback) : text;
}

/// The first of the variables that is set and not empty, as the C library reads them.
std::string_view LocaleOf(std::string_view category) {
    for (const std::string_view variable : {std::string_view("LC_ALL"), category, std::string_view("LANG")}) {
        const char* value = std::getenv(std::string(variable).c_str());
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

std::optional<Culture>& Pinned() {
    static std::optional<Culture> pinned;
    return pinned;
}

} // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::Named(std::string_view name) {
    const std::optional<icu::Locale> locale = LocaleNamed(name);
    if (!locale) {
        return Invariant();
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(*locale, status);
    Culture culture;
    if (U_SUCCESS(status)) {
        culture.groupSeparator = SymbolOf(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, ",");
        culture.decimalSeparator = SymbolOf(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, ".");
    }
    culture.shortDate = ShortDateOf(*locale);
    culture.longTime = LongTimeOf(*locale);
    culture.monetaryLocale = locale->getName();
    return culture;
}

std::string Culture::Money(double amount, std::string_view isoCurrency) const {
    const bool isCode = isoCurrency.size() == 3 && std::ranges::all_of(isoCurrency, IsAsciiLetter);
    const icu::Locale locale(monetaryLocale.empty() ? "en_US" : monetaryLocale.c_str());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, status));
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(isoCurrency);
    if (isCode && U_SUCCESS(status)) {
        format->setCurrency(code.getTerminatedBuffer(), status);
    }
    if (!isCode || U_FAILURE(status)) {
        return FormatList("{0:N2} {1}", {amount, std::string(isoCurrency)}, *this);
    }
    icu::UnicodeString text;
    format->format(amount, text);
    return ToUtf8(text);
}

Culture Culture::FromEnvironment() {
    Culture numbers = Culture::Named(LocaleOf("LC_NUMERIC"));
    Culture dates = Culture::Named(LocaleOf("LC_TIME"));
    Culture money = Culture::Named(LocaleOf("LC_MONETARY"));
    return {
        .groupSeparator = std::move(numbers.groupSeparator),
        .decimalSeparator = std::move(numbers.decimalSeparator),
        .shortDate = std::move(dates.shortDate),
        .longTime = std::move(dates.longTime),
        .monetaryLocale = std::move(money.monetaryLocale),
    };
}

const Culture& Culture::Desktop() {
    static const Culture desktop = FromEnvironment();
    return Pinned() ? *Pinned() : desktop;
}

void Culture::SetDesktop(const Culture& culture) {
    Pinned() = culture;
}

} // namespace Com::Brenmoor
