#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "net/client/ClientTraffic.h"
#include "net/messaging/Operation.h"
#include "net/sockets/Bandwidth.h"
#include "net/sockets/IpAddress.h"

#include <functional>
#include <map>
#include <memory>

namespace Com::Brenmoor {

class SocketClient;
class TcpSocket;
class WorkQueue;

/// Owns the connection to one game server: looks the host up, connects, pings, and brings whatever happens on the
/// network thread to the main one, after the updates of each frame. A server that stops answering even the pings, or a
/// stream that has fallen out of step, is left as if the server had dropped the connection. Disabling it disconnects
/// it.
class BaseGameClient : public Component {
public:
    enum class State { Disconnected, Connecting, Connected };

    static constexpr double ConnectionTimeoutSec = 6;
    static constexpr double DnsTimeoutSec = 6;
    static constexpr TimeSpan DnsCacheTTL = TimeSpan::FromMinutes(5);
    /// A connection on which nothing at all has arrived for this long after a ping went out is given up, as lost.
    static constexpr double SilenceTimeoutSec = 10;
    /// A connection on which no frame has been completed for this long after a ping went out, and fewer than
    /// `OutOfStepBytes` have arrived meanwhile, is given up too: what arrives cannot be read as frames any more, and
    /// it is only the answers to the pings that keep it from falling silent.
    static constexpr double OutOfStepTimeoutSec = 15;
    static constexpr std::uint64_t OutOfStepBytes = 4'096;

    BaseGameClient();
    ~BaseGameClient() override;

    /// Both are ignored unless the client is disconnected. An attempt that fails ends like a connection, in
    /// `OnDisconnect`.
    void Connect(const std::string& hostname, int port);
    void Connect(const IpAddress& address, int port);
    /// Ends the connection or the attempt, if there is one.
    void Disconnect();

    /// Throws when there is no connection. One that has just failed drops the frame instead.
    void Send(const Operation& operation);
    /// Pings the server, if the last ping is old enough.
    void Ping();
    /// Runs the action after this frame's updates, or the next's. Any thread may call it.
    void EnqueueWork(std::function<void()> work);

    State CurrentState() const { return state; }
    bool IsDisconnected() const { return state == State::Disconnected; }
    bool IsConnecting() const { return state == State::Connecting; }
    bool IsConnected() const { return state == State::Connected; }
    /// How many connections this client has made.
    int ConnectionID() const { return connectionID; }
    std::optional<IpAddress> RemoteIp() const;

    /// The server's clock as the pings estimate it; the device's without a connection.
    DateTime ServerTime() const;
    // In milliseconds; 0 without a connection.
    double AvgDuration() const;
    double AvgPing() const;
    double AvgRequestTime() const;

    /// All 0 without a connection.
    const Bandwidth& GetBandwidth() const;
    int BytesCompressedOut() const { return GetBandwidth().TXCompressionDiff; }
    int BytesCompressedIn() const { return GetBandwidth().RXCompressionDiff; }

    ClientTraffic Traffic() const;
    /// The traffic of every enabled client in the process.
    static std::vector<ClientTraffic> AllTraffic();

protected:
    virtual void OnRequest(DateTime recievedAt, const Operation& operation) = 0;
    virtual void OnConnect() = 0;
    virtual void OnDisconnect() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    class AttemptQueue;

    struct CachedAddress {
        IpAddress address;
        DateTime lookedUpAt;
    };

    bool BeginAttempt();
    void Resolve(const std::string& hostname, int port);
    void DoConnect(const IpAddress& address, int port);
    void CollectPendingConnect();
    void CloseSocket();
    void DrainWork();
    void CheckAttempt();
    void CheckProgress();
    bool IsSilent();
    bool IsOutOfStep();
    void GiveUp(const std::string& why);

    State state = State::Disconnected;
    int connectionID = 0;
    /// Changes with every disconnect, which is how the work of an abandoned attempt is recognised.
    std::uint64_t attempt = 0;
    /// When the lookup or the connect under way is given up, on the clock that cannot be set back.
    TimeSpan attemptDeadline;
    bool isResolving = false;
    std::shared_ptr<TcpSocket> socket;
    std::shared_ptr<SocketClient> connection;
    /// The bytes that the connection had received when last looked at.
    std::uint64_t bytesHeard = 0;
    /// When the first ping went out of those that nothing has followed yet, on the clock that cannot be set back.
    std::optional<TimeSpan> unansweredSince;
    /// The frames that the connection had handled when last looked at.
    std::uint64_t framesHeard = 0;
    /// When the first ping went out since the last whole frame, or since the stretch before passed the byte count, and
    /// the bytes received by then.
    std::optional<TimeSpan> stalledSince;
    std::uint64_t bytesWhenStalled = 0;
    /// Shared with the network thread, whose completions may come after this client has gone.
    const std::shared_ptr<WorkQueue> workQueue;
    std::map<std::string, CachedAddress> dnsCache;
};

} // namespace Com::Brenmoor
