#pragma once

#include "base/Shared.h"

#include <algorithm>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The first of `entries` whose `field` equals `value`, or an empty pointer.
template <typename Entry, typename Field>
Shared<Entry> FindShared(const std::vector<Shared<Entry>>& entries, Field Entry::*field, const Field& value) {
    const auto found =
        std::ranges::find_if(entries, [&](const Shared<Entry>& entry) { return (*entry).*field == value; });
    return found != entries.end() ? *found : nullptr;
}

} // namespace Com::Brenmoor::Talvane
