#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a scoped enumeration whose names are known at run time, where they form translation keys and resource
/// names. A value is implicit, a decimal or hexadecimal number, or a shift such as `1 << 4`.
///
///     NAMED_ENUM(ItemQuality, std::uint8_t, Common, Uncommon, Legendary = 5);
#define NAMED_ENUM(Name, Underlying, ...)                                                                              \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) {                                                     \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, Underlying, ...)                                                                       \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    friend constexpr const char* EnumDeclaration(Name) {                                                               \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Com::Brenmoor {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumDeclaration(value); };

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        std::int64_t value;
    };

    template <NamedEnum Enum>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(Enum{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(std::int64_t value) const;
    const Entry* Find(std::string_view name, bool ignoreCase) const;

private:
    explicit EnumTable(std::string_view declaration);

    std::vector<Entry> entries;
};

/// A value that has no name, as a newer server may send, prints as its number.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    const EnumTable::Entry* entry = EnumTable::Of<Enum>().Find(number);
    return entry ? std::string(entry->name) : std::to_string(number);
}

template <NamedEnum Enum>
bool IsDefined(Enum value) {
    return EnumTable::Of<Enum>().Find(static_cast<std::int64_t>(value)) != nullptr;
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const EnumTable::Entry* entry = EnumTable::Of<Enum>().Find(name, ignoreCase);
    return entry ? std::optional(static_cast<Enum>(entry->value)) : std::nullopt;
}

/// In declaration order.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<Enum>().Entries()) {
        values.push_back(static_cast<Enum>(entry.value));
    }
    return values;
}

template <class Enum>
constexpr std::underlying_type_t<Enum> ToUnderlying(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

} // namespace Com::Brenmoor
