#pragma once

#include <cstddef>

namespace Com::Brenmoor {

/// How many steps ahead a walk over scattered objects asks for the one it will reach: far enough for memory to answer
/// in time, near enough for the lines to be still in the cache when they are wanted.
inline constexpr std::size_t PrefetchLead = 16;

/// Starts loading the first `Lines` cache lines of an object without waiting for them. A large scene does not fit in
/// the cache, and a walk that waits on memory for each object in turn slows down more than its length grows.
template <std::size_t Lines>
[[gnu::always_inline]] inline void Prefetch(const void* object) {
    constexpr std::size_t CacheLine = 64;
    for (std::size_t line = 0; line < Lines; ++line) {
        __builtin_prefetch(static_cast<const char*>(object) + line * CacheLine);
    }
}

} // namespace Com::Brenmoor
