#pragma once

#include <functional>
#include <ranges>
#include <type_traits>

namespace Com::Brenmoor::Talvane {

/// Adds up what `getValue`, a function or a pointer to a member, takes from each item, in order.
template <std::ranges::range Items, typename GetValue>
auto Sum(const Items& items, GetValue getValue) {
    std::remove_cvref_t<std::invoke_result_t<GetValue, std::ranges::range_reference_t<const Items>>> total{};
    for (const auto& item : items) {
        total = total + std::invoke(getValue, item);
    }
    return total;
}

} // namespace Com::Brenmoor::Talvane
