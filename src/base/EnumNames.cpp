/*
 * Rebuilds an enumeration's names and values from the source text of its enumerators, following
 * the language's own numbering, then answers lookups by linear search.
 */
#include "base/EnumNames.h"

#include "base/Strings.h"

#include <algorithm>

namespace Com::Brenmoor {
namespace {

// Base 0 lets stoll take "0x10" as 16, and it ignores surrounding spaces. Text that doesn't start
// with a number, such as another enumerator's name, throws.
std::int64_t ParseValue(std::string_view text) {
    if (const std::size_t shift = text.find("<<"); shift != std::string_view::npos) {
        return ParseValue(text.substr(0, shift)) << ParseValue(text.substr(shift + 2));
    }
    return std::stoll(std::string(text), nullptr, 0);
}

} // namespace

// The entries keep views into the declaration, which must outlive the table. "A, B = 5, C" yields
// 0, 5 and 6.
EnumTable::EnumTable(std::string_view declaration) {
    std::int64_t value = 0;
    while (!declaration.empty()) {
        const std::string_view enumerator = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(enumerator.size() + 1, declaration.size()));

        const std::size_t equals = enumerator.find('=');
        if (equals != std::string_view::npos) {
            value = ParseValue(enumerator.substr(equals + 1));
        }
        entries.push_back({Strings::TrimView(enumerator.substr(0, equals)), value++});
    }
}

// Where enumerators share a value, the first declared wins.
const EnumTable::Entry* EnumTable::Find(std::int64_t value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name, bool ignoreCase) const {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        return ignoreCase ? Strings::EqualsIgnoreCase(entry.name, name) : entry.name == name;
    });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace Com::Brenmoor
