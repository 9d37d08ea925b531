#pragma once

#include <cstdint>

namespace Com::Brenmoor {

/// What one game client has under way. Its traffic has settled when it is not busy and its counts match those that the
/// server keeps for the same connection.
struct ClientTraffic {
    /// A lookup or a connect is waiting for the network, or work is waiting for the end of the frame.
    bool isBusy = false;
    /// Names the connection to the server, which sees it as its peer's port. 0 without an open connection.
    int localPort = 0;
    /// Both count from the start of the connection, and include pings.
    std::uint64_t framesSent = 0;
    std::uint64_t framesHandled = 0;
    /// Counts from the start of the connection, whether or not the bytes make whole frames.
    std::uint64_t bytesReceived = 0;
};

} // namespace Com::Brenmoor
