#pragma once

#include "engine/scene/Ref.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// What every list of views has in common. Predicates and comparisons are given the items themselves; a comparison is
/// a less-than.
template <class T>
class ItemSequence {
public:
    const std::vector<Ref<T>>& All() const { return current; }
    int Count() const { return static_cast<int>(current.size()); }
    auto begin() const { return current.begin(); }
    auto end() const { return current.end(); }

    template <class Predicate>
    Ref<T> Find(Predicate matches) const {
        const auto found = std::ranges::find_if(current, [&](const Ref<T>& item) { return item && matches(*item); });
        return found == current.end() ? Ref<T>() : *found;
    }

    template <class Predicate>
    std::vector<Ref<T>> FindAll(Predicate matches) const {
        std::vector<Ref<T>> found;
        std::ranges::copy_if(current, std::back_inserter(found),
                             [&](const Ref<T>& item) { return item && matches(*item); });
        return found;
    }

    /// The action may change the list.
    template <class Action>
    void ForEach(Action action) const {
        for (const Ref<T>& item : std::vector(current)) {
            if (item) {
                action(*item);
            }
        }
    }

protected:
    /// Forgets the items that somebody else has destroyed.
    void DropDestroyed() {
        std::erase_if(current, [](const Ref<T>& item) { return !item; });
    }

    template <class Less>
    void SortItems(Less less) {
        DropDestroyed();
        std::ranges::stable_sort(current, [&](const Ref<T>& a, const Ref<T>& b) { return less(*a, *b); });
    }

    std::vector<Ref<T>> current;
};

} // namespace Com::Brenmoor::Talvane
