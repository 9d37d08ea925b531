#pragma once

#include "base/EnumNames.h"

/// Makes an enumeration a set of flags by giving it `|` and `&`. It goes into the namespace of the enumeration.
#define FLAG_OPERATORS(Enum)                                                                                           \
    [[maybe_unused]] constexpr Enum operator|(Enum a, Enum b) {                                                        \
        return static_cast<Enum>(::Com::Brenmoor::ToUnderlying(a) | ::Com::Brenmoor::ToUnderlying(b));                 \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Enum operator&(Enum a, Enum b) {                                                        \
        return static_cast<Enum>(::Com::Brenmoor::ToUnderlying(a) & ::Com::Brenmoor::ToUnderlying(b));                 \
    }                                                                                                                  \
    static_assert(true)

namespace Com::Brenmoor {

/// Whether every bit of `flag` is in the set.
template <class Enum>
constexpr bool HasFlag(Enum set, Enum flag) {
    return (set & flag) == flag;
}

/// The names of the flags that are set, as in "Fleet, Shield". An empty set has the name of the value 0.
template <NamedEnum Enum>
std::string FlagNames(Enum set) {
    std::string names;
    for (const Enum flag : EnumValues<Enum>()) {
        if (flag != Enum{} && HasFlag(set, flag)) {
            names += (names.empty() ? "" : ", ") + EnumName(flag);
        }
    }
    return names.empty() ? EnumName(set) : names;
}

} // namespace Com::Brenmoor
