#include "net/client/BaseGameClient.h"

#include "base/Logger.h"
#include "base/TimeSource.h"
#include "net/client/WorkQueue.h"
#include "net/sockets/SocketClient.h"

namespace Com::Brenmoor {
namespace {

constexpr TimeSpan PingInterval = TimeSpan::FromSeconds(2);

std::vector<const BaseGameClient*>& EnabledClients() {
    // Never destroyed: a client may go while the process exits.
    static auto* const clients = new std::vector<const BaseGameClient*>;
    return *clients;
}

TimeSpan Elapsed() {
    return TimeSource::Current().Elapsed();
}

} // namespace

/// How the network thread reaches a client. Work posted through it runs on the main thread, and only while the attempt
/// or connection that it was made for is still the current one.
class BaseGameClient::AttemptQueue {
public:
    explicit AttemptQueue(BaseGameClient& client) : client(&client), queue(client.workQueue), attempt(client.attempt) {}

    template <class Work>
    void Post(Work work) const {
        // Only the client drains its queue, so it is alive whenever this runs.
        queue->Enqueue([client = client, attempt = attempt, work = std::move(work)] {
            if (client->attempt == attempt) {
                std::invoke(work, *client);
            }
        });
    }

private:
    BaseGameClient* client;
    std::shared_ptr<WorkQueue> queue;
    std::uint64_t attempt;
};

BaseGameClient::BaseGameClient() : workQueue(std::make_shared<WorkQueue>()) {}

BaseGameClient::~BaseGameClient() {
    std::erase(EnabledClients(), this);
    CloseSocket();
}

void BaseGameClient::OnEnable() {
    EnabledClients().push_back(this);
}

void BaseGameClient::OnDisable() {
    std::erase(EnabledClients(), this);
    Disconnect();
}

void BaseGameClient::Connect(const std::string& hostname, int port) {
    if (!BeginAttempt()) {
        return;
    }
    attemptDeadline = Elapsed() + TimeSpan::FromSeconds(DnsTimeoutSec);
    const auto cached = dnsCache.find(hostname);
    if (cached != dnsCache.end() && cached->second.lookedUpAt > DateTime::UtcNow() - DnsCacheTTL) {
        AttemptQueue(*this).Post(
            [address = cached->second.address, port](BaseGameClient& client) { client.DoConnect(address, port); });
    } else {
        Resolve(hostname, port);
    }
}

void BaseGameClient::Connect(const IpAddress& address, int port) {
    if (BeginAttempt()) {
        DoConnect(address, port);
    }
}

bool BaseGameClient::BeginAttempt() {
    if (!IsDisconnected()) {
        return false;
    }
    state = State::Connecting;
    return true;
}

void BaseGameClient::Resolve(const std::string& hostname, int port) {
    isResolving = true;
    TcpSocket::Resolve(hostname, [queue = AttemptQueue(*this), hostname, port](std::optional<IpAddress> address) {
        queue.Post([hostname, port, address](BaseGameClient& client) {
            client.isResolving = false;
            // A failed lookup waits out its time, which paces the retries of a device that is offline.
            if (address) {
                client.dnsCache[hostname] = {*address, DateTime::UtcNow()};
                client.DoConnect(*address, port);
            }
        });
    });
}

void BaseGameClient::DoConnect(const IpAddress& address, int port) {
    attemptDeadline = Elapsed() + TimeSpan::FromSeconds(ConnectionTimeoutSec);
    try {
        socket = std::make_shared<TcpSocket>();
        socket->Connect(address, port,
                        [queue = AttemptQueue(*this)] { queue.Post(&BaseGameClient::CollectPendingConnect); });
    } catch (const std::exception&) {
        Disconnect();
    }
}

void BaseGameClient::CollectPendingConnect() {
    if (!IsConnecting()) {
        return;
    }
    if (!socket || !socket->IsConnected()) {
        Disconnect();
        return;
    }
    ++connectionID;
    state = State::Connected;
    const AttemptQueue queue(*this);
    const auto onRequest = [queue](Operation operation) {
        queue.Post([recievedAt = DateTime::UtcNow(), operation = std::move(operation)](BaseGameClient& client) {
            client.OnRequest(recievedAt, operation);
        });
    };
    const auto onDisconnect = [queue](DisconnectionReason) { queue.Post(&BaseGameClient::Disconnect); };
    connection = std::make_shared<SocketClient>(0, socket, SocketClient::Handlers{onRequest, onDisconnect});
    bytesHeard = 0;
    unansweredSince.reset();
    framesHeard = 0;
    stalledSince.reset();
    connection->Start();
    OnConnect();
}

void BaseGameClient::Disconnect() {
    if (IsDisconnected()) {
        return;
    }
    state = State::Disconnected;
    isResolving = false;
    ++attempt;
    CloseSocket();
    OnDisconnect();
}

void BaseGameClient::CloseSocket() {
    if (connection) {
        std::exchange(connection, nullptr)->Stop(DisconnectionReason::RecieveFail);
    }
    if (socket) {
        std::exchange(socket, nullptr)->Close();
    }
}

void BaseGameClient::Send(const Operation& operation) {
    if (!connection) {
        throw std::runtime_error("Not connected");
    }
    connection->Send(operation);
}

void BaseGameClient::Ping() {
    if (connection && connection->LastPingSent() <= DateTime::UtcNow() - PingInterval) {
        connection->Ping();
        if (!unansweredSince) {
            unansweredSince = Elapsed();
        }
        if (!stalledSince) {
            stalledSince = Elapsed();
            bytesWhenStalled = connection->GetBandwidth().RXBytes;
        }
    }
}

void BaseGameClient::EnqueueWork(std::function<void()> work) {
    if (work) {
        workQueue->Enqueue(std::move(work));
    }
}

void BaseGameClient::OnLateUpdate() {
    CheckProgress();
    Ping();
    DrainWork();
    CheckAttempt();
}

void BaseGameClient::CheckProgress() {
    // A connection that has ended by itself has said why, and its disconnect waits in the queue.
    if (!IsConnected() || !connection || !connection->IsRunning()) {
        return;
    }
    if (IsSilent()) {
        GiveUp("nothing has arrived for " + std::to_string(static_cast<int>(SilenceTimeoutSec)) +
               " seconds, though pings went out");
    } else if (IsOutOfStep()) {
        GiveUp("no frame has been completed for " + std::to_string(static_cast<int>(OutOfStepTimeoutSec)) +
               " seconds, though pings went out, and fewer than " + std::to_string(OutOfStepBytes) +
               " bytes arrived; the frame under way still lacks " + std::to_string(connection->BytesLacking()) +
               " bytes");
    }
}

// Any byte counts, so that a long frame arriving slowly keeps its connection, and so does a server that answers pings
// while it holds a reply. Timing from the ping rather than from the last arrival keeps a long frame on this side from
// passing for the server's silence.
bool BaseGameClient::IsSilent() {
    const std::uint64_t bytes = connection->GetBandwidth().RXBytes;
    if (bytes != bytesHeard) {
        bytesHeard = bytes;
        unansweredSince.reset();
        return false;
    }
    return unansweredSince && Elapsed() - *unansweredSince >= TimeSpan::FromSeconds(SilenceTimeoutSec);
}

// A stream whose frame length promises more than the server sends swallows the answers to the pings, which arrive and
// so keep it from silence. A sound frame that is merely slow brings far more than pings do, so each stretch of the
// timeout that passes the byte count starts another; a broken one is fed by pings alone.
bool BaseGameClient::IsOutOfStep() {
    const std::uint64_t frames = connection->FramesHandled();
    if (frames != framesHeard) {
        framesHeard = frames;
        stalledSince.reset();
        return false;
    }
    if (!stalledSince || Elapsed() - *stalledSince < TimeSpan::FromSeconds(OutOfStepTimeoutSec)) {
        return false;
    }
    const std::uint64_t bytes = connection->GetBandwidth().RXBytes;
    if (bytes - bytesWhenStalled >= OutOfStepBytes) {
        stalledSince = Elapsed();
        bytesWhenStalled = bytes;
        return false;
    }
    return true;
}

void BaseGameClient::GiveUp(const std::string& why) {
    unansweredSince.reset();
    stalledSince.reset();
    Logger::GetLogger<BaseGameClient>().Warn("Connection ended: " + why);
    // Ends like any lost connection: the stop is reported, and the queued disconnect runs below.
    connection->Stop(DisconnectionReason::Timeout);
}

void BaseGameClient::DrainWork() {
    while (const WorkQueue::Action action = workQueue->TryDequeue()) {
        try {
            action();
        } catch (const std::exception& error) {
            Logger::GetLogger<BaseGameClient>().Error(error);
        }
    }
}

void BaseGameClient::CheckAttempt() {
    if (IsConnecting() && (Elapsed() >= attemptDeadline || (socket && socket->IsConnected()))) {
        CollectPendingConnect();
    }
}

std::optional<IpAddress> BaseGameClient::RemoteIp() const {
    return socket ? socket->RemoteAddress() : std::nullopt;
}

DateTime BaseGameClient::ServerTime() const {
    return connection ? connection->Stats().RemoteTime() : DateTime::UtcNow();
}

double BaseGameClient::AvgDuration() const {
    return connection ? connection->Stats().AvgDuration() : 0;
}

double BaseGameClient::AvgPing() const {
    return connection ? connection->Stats().AvgPing() : 0;
}

double BaseGameClient::AvgRequestTime() const {
    return connection ? connection->Stats().AvgRequestTime() : 0;
}

const Bandwidth& BaseGameClient::GetBandwidth() const {
    static const Bandwidth EmptyBandwidth;
    return connection ? connection->GetBandwidth() : EmptyBandwidth;
}

ClientTraffic BaseGameClient::Traffic() const {
    ClientTraffic traffic;
    if (connection) {
        traffic.localPort = socket->LocalPort();
        // Read first: the answer or the work that a frame caused is then sure to be seen below.
        traffic.framesHandled = connection->FramesHandled();
        traffic.framesSent = connection->FramesSent();
        traffic.bytesReceived = connection->GetBandwidth().RXBytes;
    }
    const bool isDialling = IsConnecting() && socket;
    const bool isClosing = connection && !connection->IsRunning();
    traffic.isBusy = isResolving || isDialling || isClosing || !workQueue->IsEmpty();
    return traffic;
}

std::vector<ClientTraffic> BaseGameClient::AllTraffic() {
    std::vector<ClientTraffic> all;
    for (const BaseGameClient* client : EnabledClients()) {
        all.push_back(client->Traffic());
    }
    return all;
}

} // namespace Com::Brenmoor
