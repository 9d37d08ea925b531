#include "base/Culture.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace Com::Brenmoor {
namespace {

struct NamedCulture {
    /// A language, or a language and territory, which wins over the language alone.
    std::string_view locale;
    Culture culture;
};

constexpr Culture UnitedStates{.shortDate = "M/d/yyyy", .longTime = "h:mm:ss tt"};

constexpr std::array Cultures{
    NamedCulture{"en", UnitedStates},
    NamedCulture{"en_US", UnitedStates},
    NamedCulture{"en_GB", {.shortDate = "dd/MM/yyyy"}},
    NamedCulture{"es",
                 {.groupSeparator = ".", .decimalSeparator = ",", .shortDate = "dd/MM/yyyy", .longTime = "H:mm:ss"}},
    NamedCulture{"es_MX", {.shortDate = "dd/MM/yyyy", .longTime = "H:mm:ss"}},
    NamedCulture{"es_US", {.shortDate = "dd/MM/yyyy", .longTime = "h:mm:ss tt"}},
};

const Culture* Find(std::string_view locale) {
    for (const NamedCulture& named : Cultures) {
        if (named.locale == locale) {
            return &named.culture;
        }
    }
    return nullptr;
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

} // namespace

Culture Culture::FromEnvironment() {
    const Culture numbers = Culture::Named(LocaleOf("LC_NUMERIC"));
    const Culture dates = Culture::Named(LocaleOf("LC_TIME"));
    return {
        .groupSeparator = numbers.groupSeparator,
        .decimalSeparator = numbers.decimalSeparator,
        .shortDate = dates.shortDate,
        .longTime = dates.longTime,
    };
}

namespace {

std::optional<Culture>& Pinned() {
    static std::optional<Culture> pinned;
    return pinned;
}

} // namespace

const Culture& Culture::Invariant() {
    static constexpr Culture invariant;
    return invariant;
}

Culture Culture::Named(std::string_view locale) {
    // "es_ES.UTF-8@euro" is language, territory, code set and modifier.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (const Culture* found = Find(name)) {
        return *found;
    }
    const Culture* language = Find(name.substr(0, name.find('_')));
    return language ? *language : Invariant();
}

const Culture& Culture::Desktop() {
    static const Culture desktop = FromEnvironment();
    return Pinned() ? *Pinned() : desktop;
}

void Culture::SetDesktop(const Culture& culture) {
    Pinned() = culture;
}

} // namespace Com::Brenmoor
