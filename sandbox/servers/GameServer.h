#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "net/client/ClientTraffic.h"
#include "net/client/Opcode.h"
#include "sandbox/servers/Refusal.h"
#include "sandbox/servers/Session.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace Com::Brenmoor::Talvane::Sandbox {

class GameServer;
class World;
class WorldStore;

/// A request of a client that has logged in, and the reply that its handler fills.
struct Request {
    World& world;
    Account& account;
    Session& session;
    const MessageDictionary& message;
    MessageDictionary& reply;
    /// For telling the other players what the request changed for them.
    GameServer& server;
};

/// The stand-in for a station, region or battle server: it answers pings, checks the login, and gives every other
/// request to the handler of its opcode. It has no thread: everything happens inside `Pump`.
///
///     server.On(Opcode::RenameFleet, [](Request& request) { ... });
///
/// A handler that throws `Refusal` answers with that error. Any other exception is logged and answered too: a missing
/// or mistyped key with error 101, the rest with 500. A request without an id is answered only if there is something
/// to say. Kept in a store, each request is a transaction of its own: committed before the reply goes out, and put
/// back whole when it fails, with whatever it would have pushed.
class GameServer {
public:
    using Handler = std::function<void(Request&)>;
    /// Finds the account that a login request stands for and fills the reply, or throws `Refusal`.
    using Authenticator = std::function<Account&(const MessageDictionary& message, MessageDictionary& reply)>;

    static constexpr const char* Host = "127.0.0.1";

    GameServer(World& world, Authenticator authenticate);

    /// A client has logged in and been answered.
    Event<Session&> OnLogin;
    /// Raised for every reply but an error, and by `PushChanges`, to add the records that the client should be given.
    Event<Session&, MessageDictionary&> OnCollectChanges;
    /// The connection of a client that had logged in has ended.
    Event<Session&> OnClose;
    /// A request that the client sent without waiting for an answer was refused with a text for the player, who hears
    /// of it only if told some other way. Raised once the request's change has been put back.
    Event<Session&, const RequestError&> OnUnheardRefusal;

    /// Replaces the handler that the opcode had, and returns that one. That of `Auth` adds to a successful login.
    Handler On(AnyOpcode opCode, Handler handler);
    /// Its requests become transactions of the store, and its pushes wait for the commit of the change they tell of.
    void KeepIn(WorldStore& store);

    /// Accepts connections and answers all that has arrived.
    void Pump();

    std::uint16_t Port() const { return listener.Port(); }
    /// The time that it gives in answer to a ping.
    DateTime Now() const { return DateTime::UtcNow() + clockOffset; }
    /// The clients that have logged in.
    std::vector<Session*> Sessions() const;

    /// Sends to every client that has logged in.
    void Push(AnyOpcode opCode, const MessageDictionary& message, const OptionalError& error = {});
    void Push(const ServerPush& push) { Push(push.opCode, push.message); }
    /// Tells the clients about changes to the world that were made outside a handler.
    void PushChanges();
    /// Tells one client what has changed for it, along with the message; sends nothing when both are empty.
    void PushChanges(Session& session, MessageDictionary message = {});

    // For tests

    /// The bodies of the requests with that opcode, oldest first, whatever became of them.
    std::vector<MessageDictionary> Received(AnyOpcode opCode) const;
    /// The opcodes of all requests, oldest first. Pings are not requests.
    std::vector<int> ReceivedOpcodes() const;
    void ForgetReceived() { received.clear(); }

    /// Replaces the opcode's handler with a fixed reply.
    void Answer(AnyOpcode opCode, MessageDictionary reply);
    /// Answers the opcode with the error until `Resume`.
    void Refuse(AnyOpcode opCode, RequestError error = RequestError::ServerError);
    /// Holds back the requests with that opcode until `Resume`, which then handles them.
    void StaySilent(AnyOpcode opCode);
    void Resume(AnyOpcode opCode);
    /// Says nothing at all on any connection, new ones included, until `Resume()`: no ping is answered, every request
    /// is held back, and pushes are lost. The connections stay open.
    void StaySilent();
    /// Handles the requests held back meanwhile that are still open.
    void Resume();
    /// Sends each open connection the start of a frame whose length promises 32 KB more than it sends. From then on
    /// those connections only answer pings, which the client takes for more of that frame: requests go unanswered and
    /// pushes are lost. New connections are sound.
    void FallOutOfStep();

    void DropConnections();
    /// Drops every connection and sees each session end at once, as when the program that serves them quits.
    void EndSessions();
    /// A server that goes offline drops its connections and refuses new ones.
    void SetOnline(bool online);
    /// Sets the server's clock that far ahead of the device's.
    void SetClockOffset(TimeSpan offset) { clockOffset = offset; }

    /// Whether that client is connected here, and each side has handled all that the other has sent.
    bool HasSettledWith(const ClientTraffic& client) const;
    std::size_t ConnectionCount() const { return sessions.size(); }

private:
    struct HeldRequest {
        Session* session;
        Operation request;
    };

    /// How a test has overridden the treatment of an opcode: refused if there is an error, and held back otherwise.
    struct Fault {
        OptionalError error;
        std::vector<HeldRequest> held;
    };

    void Receive(Session& session, const Operation& operation);
    void Treat(Session& session, const Operation& operation);
    void AnswerPing(Session& session, const Operation& ping) const;
    void Serve(Session& session, const Operation& request);
    MessageDictionary Handle(Session& session, const Operation& request);
    void RemoveClosedSessions();

    World& world;
    Authenticator authenticate;
    FrameListener listener;
    std::vector<std::unique_ptr<Session>> sessions;
    std::map<std::uint8_t, Handler> handlers;
    std::map<std::uint8_t, Fault> faults;
    /// The requests that arrived while the whole server was silent; none while it speaks.
    std::optional<std::vector<HeldRequest>> silenced;
    std::deque<Operation> received;
    TimeSpan clockOffset;
    WorldStore* store = nullptr;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
