#pragma once

#include "net/sockets/IpAddress.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace Com::Brenmoor {

/// A non-blocking TCP socket that any thread may use. Completions run on the one network thread of the process, never
/// inside the call that asked for them; closing the socket completes whatever is pending.
class TcpSocket {
public:
    /// Looks a host up off the calling thread, and gives its first address, or none when the lookup fails.
    static void Resolve(const std::string& hostname, std::function<void(std::optional<IpAddress>)> onDone);

    TcpSocket();
    ~TcpSocket();

    /// `onDone` follows whether or not the attempt succeeds. Throws when it cannot even begin.
    void Connect(const IpAddress& address, int port, std::function<void()> onDone);
    /// Sends small frames without delay, and makes `Close` reset the connection rather than linger over unsent data.
    void SetLowLatency();
    void Close();

    bool IsConnected() const;
    std::optional<IpAddress> RemoteAddress() const;
    /// 0 when the socket is closed.
    int LocalPort() const;

    /// `onDone` gets the number of bytes received and, at the end of the stream or after an error, why nothing more
    /// will come (empty otherwise).
    void Receive(std::span<std::uint8_t> space, std::function<void(std::size_t, std::string_view failure)> onDone);
    /// Sends as much as the system takes right now, which may be nothing. Throws `std::system_error` after an error.
    std::size_t SendSome(std::span<const std::uint8_t> bytes);
    void WhenWritable(std::function<void()> onReady);

private:
    struct State;
    /// Shared with a pending connect, which may complete after this object has gone.
    std::shared_ptr<State> state;
};

} // namespace Com::Brenmoor
