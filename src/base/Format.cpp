#include "base/Format.h"

#include "base/Culture.h"

#include "base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

[[noreturn]] void ThrowMalformed(std::string_view pattern) {
    throw std::invalid_argument(fmt::format("The format \"{}\" cannot be applied", pattern));
}

/// A number as decimal digits, so that 2.675 rounds as it reads and not as its binary neighbour would.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    /// How many of the digits stand before the point. It may be negative, or more than there are.
    int point = 0;

    static Decimal Of(double number, int significantDigits) {
        const std::string text = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
        const std::size_t exponent = text.find('e');
        return {number < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
    }

    char DigitAt(int position) const {
        return position >= 0 && position < std::ssize(digits) ? digits[static_cast<std::size_t>(position)] : '0';
    }

    std::string Digits(int first, int count) const {
        std::string run;
        for (int position = first; position < first + count; ++position) {
            run += DigitAt(position);
        }
        return run;
    }

    void Round(int decimals) {
        const bool roundsUp = DigitAt(point + decimals) >= '5';
        // The leading zero takes the carry out of 999.
        digits = '0' + Digits(0, point + decimals);
        ++point;
        for (auto digit = digits.rbegin(); roundsUp; ++digit) {
            *digit = *digit == '9' ? '0' : static_cast<char>(*digit + 1);
            if (*digit != '0') {
                break;
            }
        }
    }
};

struct NumberStyle {
    std::string_view prefix;
    std::string_view suffix;
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool isGrouped = false;
};

/// The number after the letter of a style such as "N2"; none when the style is a picture.
std::optional<int> Precision(std::string_view style, int fallback) {
    return style.size() == 1 ? fallback : Strings::ParseInt(style.substr(1));
}

NumberStyle ParsePicture(std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    const std::size_t last = picture.find_last_of("0#");
    if (last == std::string_view::npos) {
        ThrowMalformed(picture);
    }
    const std::string_view body = picture.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {
        .prefix = picture.substr(0, first),
        .suffix = picture.substr(last + 1),
        .wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
        .leastDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
        .mostDecimals = static_cast<int>(fraction.size()),
        .isGrouped = Strings::Contains(whole, ","),
    };
}

NumberStyle ParseStyle(std::string_view style) {
    const bool isGrouped = style.starts_with('N') || style.starts_with('n');
    const bool isFixed = isGrouped || style.starts_with('F') || style.starts_with('f');
    if (const auto decimals = Precision(style, 2); isFixed && decimals) {
        return {.leastDecimals = *decimals, .mostDecimals = *decimals, .isGrouped = isGrouped};
    }
    if (const auto width = Precision(style, 1); style.starts_with('D') && width) {
        return {.wholeDigits = *width};
    }
    return ParsePicture(style);
}

std::string Render(Decimal number, const NumberStyle& style, const Culture& culture) {
    if (Strings::Contains(style.suffix, "%")) {
        number.point += 2;
    }
    number.Round(style.mostDecimals);

    std::string whole = number.Digits(0, number.point);
    whole.erase(0, whole.find_first_not_of('0'));
    whole = fmt::format("{:0>{}}", whole, style.wholeDigits);
    for (auto position = std::ssize(whole) - 3; style.isGrouped && position > 0; position -= 3) {
        whole.insert(static_cast<std::size_t>(position), culture.groupSeparator);
    }

    std::string fraction = number.Digits(number.point, style.mostDecimals);
    while (std::ssize(fraction) > style.leastDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }

    const bool showsSign = number.isNegative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", style.prefix, whole,
                       fraction.empty() ? "" : culture.decimalSeparator, fraction, style.suffix);
}

std::string FormatReal(double number, int significantDigits, std::string_view style, const Culture& culture) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    if (style.empty()) {
        std::string text = number == 0 ? "0" : fmt::format("{:.{}G}", number, significantDigits);
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, culture.decimalSeparator);
        }
        return text;
    }
    return Render(Decimal::Of(number, significantDigits), ParseStyle(style), culture);
}

std::string FormatInteger(bool isNegative, std::uint64_t bits, std::size_t byteCount, std::string_view style,
                          const Culture& culture) {
    if (style.starts_with('X') || style.starts_with('x')) {
        const std::uint64_t ownBits = bits & (~std::uint64_t{0} >> (64 - 8 * byteCount));
        const int width = Precision(style, 1).value_or(1);
        return style.front() == 'X' ? fmt::format("{:0{}X}", ownBits, width) : fmt::format("{:0{}x}", ownBits, width);
    }
    const std::string digits = std::to_string(isNegative ? 0 - bits : bits);
    if (style.empty()) {
        return isNegative ? '-' + digits : digits;
    }
    return Render({isNegative, digits, static_cast<int>(digits.size())}, ParseStyle(style), culture);
}

/// The culture's own forms for the named patterns of a date; the invariant culture's are those of the date itself.
std::string DatePattern(std::string_view style, const Culture& culture) {
    if (style == "d") {
        return std::string(culture.shortDate);
    }
    if (style == "G" || style.empty()) {
        return fmt::format("{} {}", culture.shortDate, culture.longTime);
    }
    return std::string(style);
}

} // namespace

std::string FormatArgument::Formatted(std::string_view style) const {
    return Formatted(style, Culture::Invariant());
}

std::string FormatArgument::Formatted(std::string_view style, const Culture& culture) const {
    if (const auto* integer = std::get_if<Integer>(&value)) {
        return FormatInteger(integer->isNegative, integer->bits, integer->byteCount, style, culture);
    }
    if (const auto* single = std::get_if<float>(&value)) {
        return FormatReal(*single, 7, style, culture);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return FormatReal(*real, 15, style, culture);
    }
    if (const auto* time = std::get_if<DateTime>(&value)) {
        return time->ToString(DatePattern(style, culture));
    }
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return FormatList(pattern, arguments, Culture::Invariant());
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const Culture& culture) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() == '{' || rest.front() == '}') {
            const std::size_t end = rest.find('}');
            if (end == 0 || end == std::string_view::npos) {
                ThrowMalformed(pattern);
            }
            const std::string_view field = rest.substr(1, end - 1);
            const std::size_t colon = std::min(field.find(':'), field.size());
            const auto index = Strings::ParseInt(field.substr(0, colon));
            if (!index || *index < 0 || *index >= std::ssize(arguments)) {
                ThrowMalformed(pattern);
            }
            text += std::data(arguments)[*index].Formatted(field.substr(std::min(colon + 1, field.size())), culture);
            rest.remove_prefix(end + 1);
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

} // namespace Com::Brenmoor
