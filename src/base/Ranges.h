#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>

namespace Com::Brenmoor {

/// Points to the first item that matches; null when none does.
template <std::ranges::range Items, class Predicate>
auto FindIf(Items&& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == std::ranges::end(items) ? nullptr : std::addressof(*found);
}

/// Points to the first item whose member has that value: `FindBy(fleets, &Fleet::owner, "Ann")`.
template <std::ranges::range Items, class Member, class Value>
auto FindBy(Items& items, Member member, const Value& value) {
    return FindIf(items, [&](const auto& item) { return std::invoke(member, item) == value; });
}

template <std::ranges::range Items, class Predicate>
int CountIf(const Items& items, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(items, matches));
}

} // namespace Com::Brenmoor
