#pragma once

#include <atomic>
#include <cstdint>

namespace Com::Brenmoor {

/// The traffic of one connection, counted by the threads that move it and readable from any other.
struct Bandwidth {
    std::atomic<std::uint64_t> TXBytes = 0;
    std::atomic<std::uint64_t> RXBytes = 0;
    /// Frames sent in full.
    std::atomic<std::uint64_t> TXCount = 0;
    /// Reads from the socket, each of which may hold any number of frames.
    std::atomic<std::uint64_t> RXCount = 0;
    /// The bytes that compression saved; negative if it made the payloads larger.
    std::atomic<int> TXCompressionDiff = 0;
    std::atomic<int> RXCompressionDiff = 0;
};

} // namespace Com::Brenmoor
