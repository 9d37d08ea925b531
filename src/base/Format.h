#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"

#include <concepts>
#include <initializer_list>
#include <variant>

namespace Com::Brenmoor {

struct Culture;

/// One value for `Format`: a number, text, truth value, time or enumeration, anything with a `ToString`, or an optional
/// one of those, which prints as nothing when it is absent.
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(DateTime time) : value(time) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}

    template <std::integral T>
    FormatArgument(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string(number ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            value = std::string(1, number);
        } else if constexpr (std::is_signed_v<T>) {
            value = Integer{number < 0, static_cast<std::uint64_t>(number), sizeof(T)};
        } else {
            value = Integer{false, number, sizeof(T)};
        }
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum enumerator) {
        if constexpr (NamedEnum<Enum>) {
            value = EnumName(enumerator);
        } else {
            *this = ToUnderlying(enumerator);
        }
    }

    template <class T>
        requires requires(const T& object) { object.ToString(); }
    FormatArgument(const T& object) : value(std::string(object.ToString())) {}

    template <class T>
    FormatArgument(const std::optional<T>& optional) {
        if (optional) {
            *this = FormatArgument(*optional);
        }
    }

    std::string Formatted(std::string_view style) const;
    std::string Formatted(std::string_view style, const Culture& culture) const;

private:
    struct Integer {
        bool isNegative;
        std::uint64_t bits;
        std::size_t byteCount;
    };

    std::variant<std::string, Integer, float, double, DateTime> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const Culture& culture);

/// Composite formatting, the same in every language: "{0}" or "{0:style}" stands for an argument, and "{{" and "}}" for
/// braces. A malformed pattern or a missing argument throws std::invalid_argument.
///
/// The styles of a number are "N0" (grouped, with that many decimals), "F1" (the same without groups), "D2" (padded),
/// "X2" (hexadecimal), and pictures such as "0.0", "00", "#,##0" and "0.#%". Halves round away from zero. The style of
/// a time is a pattern of `DateTime::ToString`. What the player reads goes through `DisplayFormat` instead.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// One value in one style: `FormatValue(1234.5, "N0")` is "1,235".
inline std::string FormatValue(const FormatArgument& value, std::string_view style = {}) {
    return value.Formatted(style);
}

} // namespace Com::Brenmoor
