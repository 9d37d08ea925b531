#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace Com::Brenmoor::Talvane {

/// Hands out a fuzz target's input piece by piece, and zeros once it is used up.
class FuzzInput {
public:
    explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    bool IsUsedUp() const { return bytes.empty(); }

    template <class T>
    T Take() {
        std::array<std::uint8_t, sizeof(T)> piece{};
        const std::size_t count = std::min(piece.size(), bytes.size());
        std::ranges::copy(bytes.first(count), piece.begin());
        bytes = bytes.subspan(count);
        return std::bit_cast<T>(piece);
    }

    /// Up to that many bytes, as they stand.
    std::span<const std::uint8_t> TakeBytes(std::size_t wanted) {
        const auto taken = bytes.first(std::min(wanted, bytes.size()));
        bytes = bytes.subspan(taken.size());
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes;
};

} // namespace Com::Brenmoor::Talvane
