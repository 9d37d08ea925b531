/*
 * Runs a game server in the caller's thread: `Pump` accepts connections, reads their frames and
 * passes each request through `Receive`, `Treat` and `Serve` to `Handle`. On the way a request may
 * be held back, either by a silence of the whole server or by a fault set for its opcode, and it
 * is taken up again by the matching `Resume`. `Serve` wraps the handler in a transaction if there
 * is a store, and turns exceptions into error replies. Held requests point at their sessions, so
 * `RemoveClosedSessions` clears them before a session is destroyed.
 */
#include "sandbox/servers/GameServer.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "sandbox/store/WorldStore.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// Changed records are known by their keys, so they travel under an opcode that means nothing to the client.
constexpr std::uint8_t ChangesOpCode = 4;
/// Enough for any test, and a bound for a demo that runs all day.
constexpr std::size_t RememberedRequests = 10'000;

/// The error for the exception that is being handled.
RequestError ErrorForFailure(std::uint8_t opCode) {
    const auto report = [opCode](const std::exception& failure) {
        Logger::GetLogger<GameServer>().Error(Format("Request {0} failed: {1}", opCode, failure.what()));
    };
    try {
        // Rethrows the current exception to sort it by type, so this may only be called from
        // inside a catch block. `Refusal` is itself a `std::exception` and has to be caught before
        // the general case; it is an intended answer and is not logged.
        throw;
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const MessageError& failure) {
        report(failure);
        return RequestError::InvalidParams;
    } catch (const std::exception& failure) {
        report(failure);
        return RequestError::ServerError;
    }
}

} // namespace

GameServer::GameServer(World& world, Authenticator authenticate)
    : world(world), authenticate(std::move(authenticate)) {}

GameServer::Handler GameServer::On(AnyOpcode opCode, Handler handler) {
    // Gives back an empty function if the opcode had none. A caller can keep the old handler and
    // call it from the new one.
    return std::exchange(handlers[opCode.number], std::move(handler));
}

void GameServer::KeepIn(WorldStore& kept) {
    store = &kept;
    for (const std::unique_ptr<Session>& session : sessions) {
        session->store = store;
    }
}

void GameServer::Pump() {
    while (std::unique_ptr<FrameConnection> connection = listener.Accept()) {
        // A connection accepted during a silence of the whole server has to be muted as well, or
        // its replies and pushes would get through.
        connection->SetMuted(silenced.has_value());
        sessions.push_back(std::make_unique<Session>(std::move(connection)));
        sessions.back()->store = store;
    }
    for (const std::unique_ptr<Session>& session : sessions) {
        // Bytes that found no room in the socket earlier go out before new requests add to them.
        session->connection->Flush();
        while (const std::optional<Operation> operation = session->connection->Receive()) {
            Receive(*session, *operation);
        }
    }
    // Closed sessions are removed only after the loop, since a handler may close connections while
    // `sessions` is being walked.
    RemoveClosedSessions();
}

void GameServer::Receive(Session& session, const Operation& operation) {
    // Opcodes from `Ignored` upwards belong to the pings. They are neither remembered nor held
    // back, and need no login.
    if (operation.opCode >= ToUnderlying(PingOpCode::Ignored)) {
        if (operation.opCode == ToUnderlying(PingOpCode::Ping) && !silenced) {
            AnswerPing(session, operation);
        }
        return;
    }
    received.push_back(operation);
    if (received.size() > RememberedRequests) {
        received.pop_front();
    }

    if (session.isOutOfStep) {
        return;
    }
    // The silence of the whole server comes before the faults of single opcodes. Those are looked
    // up in `Treat` when the silence ends, so a fault set or lifted meanwhile counts.
    if (silenced) {
        silenced->push_back({&session, operation});
    } else {
        Treat(session, operation);
    }
}

/// Serves a request, unless a test has told the server to refuse or hold back its opcode.
void GameServer::Treat(Session& session, const Operation& operation) {
    const auto fault = faults.find(operation.opCode);
    if (fault == faults.end()) {
        Serve(session, operation);
    } else if (const OptionalError& error = fault->second.error) {
        session.connection->Send({.requestId = operation.requestId, .opCode = operation.opCode, .error = error});
    } else {
        fault->second.held.push_back({&session, operation});
    }
}

void GameServer::AnswerPing(Session& session, const Operation& ping) const {
    // Goes straight to the connection, past `Session::Send`, so pings are still answered when the
    // session is out of step.
    session.connection->Send({
        .requestId = ping.requestId,
        .opCode = ToUnderlying(PingOpCode::Answer),
        .message = {{"s", ping.message.Get("s")}, {"c", Now()}},
    });
}

void GameServer::Serve(Session& session, const Operation& request) {
    const World::CodexInUse lent(world);
    Account* const signedIn = session.SignedIn();
    Operation reply{.requestId = request.requestId, .opCode = request.opCode};
    try {
        // Declared inside the try block, so that an exception destroys the uncommitted transaction
        // before the catch body runs. The error reply and `OnUnheardRefusal` then come after the
        // change has been put back.
        std::optional<WorldStore::Transaction> change;
        if (store) {
            change.emplace(*store);
        }
        reply.message = Handle(session, request);
        // Collected before the commit, so that what `AddIfChanged` notes as given to the client is
        // put back too if the commit fails.
        OnCollectChanges(session, reply.message);
        if (change) {
            change->Commit();
        }
        // An id of 0 marks a request that expects no answer. With an empty message nothing is
        // sent, but a changed record in the message still goes out.
        if (reply.requestId != 0 || reply.message.Count() > 0) {
            session.connection->Send(reply);
        }
    } catch (const std::exception&) {
        // A login that fails leaves the client as it was, and the account that it named may have been put back.
        session.account = signedIn;
        // `OnCollectChanges` may have filled the message already, and those records belong to a
        // change that did not happen.
        reply.message = {};
        reply.error = ErrorForFailure(request.opCode);
        session.connection->Send(reply);
        // `Generic` is called here only for its code, to recognise a refusal that carries a text
        // for the player.
        if (reply.requestId == 0 && reply.error->code == RequestError::Generic("").code && session.SignedIn()) {
            OnUnheardRefusal(session, *reply.error);
        }
    }
    // True only for the first login on this connection, as a repeated one finds `signedIn` already
    // set. The reply has been sent by now, so the early pushes follow it.
    if (!signedIn && session.SignedIn()) {
        session.StartPushing();
        OnLogin(session);
    }
}

MessageDictionary GameServer::Handle(Session& session, const Operation& request) {
    MessageDictionary reply;
    const bool isLogin = request.opCode == ToUnderlying(Opcode::Auth);
    if (isLogin) {
        session.account = &authenticate(request.message, reply);
        // A login that fails leaves what the client was given as it was.
        session.UndoIfPutBack(
            [&session, given = std::exchange(session.lastRecords, {})] { session.lastRecords = given; });
    } else if (!session.account) {
        throw Refusal(RequestError::RequiresLogin);
    }
    // A copy, since a handler may replace itself.
    if (const Handler handler = handlers[request.opCode]) {
        Request context{world, *session.account, session, request.message, reply, *this};
        handler(context);
    } else if (!isLogin) {
        // A login needs no handler, since the authenticator has already done the work. Without a
        // login, even an unknown opcode gets `RequiresLogin` instead.
        throw Refusal(RequestError::CommandNotFound);
    }
    return reply;
}

void GameServer::RemoveClosedSessions() {
    const auto isOpen = [](const std::unique_ptr<Session>& session) { return session->connection->IsOpen(); };
    // The search starts afresh each time, because an `OnClose` handler may close further
    // connections, and the erase makes iterators invalid.
    for (auto closed = std::ranges::find_if_not(sessions, isOpen); closed != sessions.end();
         closed = std::ranges::find_if_not(sessions, isOpen)) {
        // Taken out of the list but kept alive until the end of this pass, so that `OnClose` still
        // gets a valid session.
        const std::unique_ptr<Session> session = std::move(*closed);
        sessions.erase(closed);
        const auto isOfSession = [&](const HeldRequest& held) { return held.session == session.get(); };
        for (auto& [opCode, fault] : faults) {
            std::erase_if(fault.held, isOfSession);
        }
        if (silenced) {
            std::erase_if(*silenced, isOfSession);
        }
        if (session->SignedIn()) {
            OnClose(*session);
        }
    }
}

std::vector<Session*> GameServer::Sessions() const {
    std::vector<Session*> signedIn;
    for (const std::unique_ptr<Session>& session : sessions) {
        // A closed connection stays in `sessions` until it is removed, so it has to be left out
        // here.
        if (session->SignedIn() && session->connection->IsOpen()) {
            signedIn.push_back(session.get());
        }
    }
    return signedIn;
}

void GameServer::Push(AnyOpcode opCode, const MessageDictionary& message, const OptionalError& error) {
    for (Session* session : Sessions()) {
        session->Push(opCode, message, error);
    }
}

void GameServer::PushChanges() {
    for (Session* session : Sessions()) {
        PushChanges(*session);
    }
}

void GameServer::PushChanges(Session& session, MessageDictionary message) {
    const World::CodexInUse lent(world);
    OnCollectChanges(session, message);
    if (message.Count() > 0) {
        session.Push(ChangesOpCode, std::move(message));
    }
}

std::vector<MessageDictionary> GameServer::Received(AnyOpcode opCode) const {
    std::vector<MessageDictionary> messages;
    for (const Operation& request : received) {
        if (request.opCode == opCode.number) {
            messages.push_back(request.message);
        }
    }
    return messages;
}

std::vector<int> GameServer::ReceivedOpcodes() const {
    std::vector<int> opCodes;
    std::ranges::transform(received, std::back_inserter(opCodes), &Operation::opCode);
    return opCodes;
}

void GameServer::Answer(AnyOpcode opCode, MessageDictionary reply) {
    // Assigns the whole reply, so for `Auth` it also replaces what the authenticator filled in.
    // The login check and `OnCollectChanges` still apply.
    On(opCode, [reply = std::move(reply)](Request& request) { request.reply = reply; });
}

void GameServer::Refuse(AnyOpcode opCode, RequestError error) {
    // Requests already held for this opcode stay held, and are served at `Resume`, not refused.
    faults[opCode.number].error = std::move(error);
}

void GameServer::StaySilent(AnyOpcode opCode) {
    faults[opCode.number].error.reset();
}

void GameServer::Resume(AnyOpcode opCode) {
    // Extracted before serving, so a handler can set a new fault for the same opcode without
    // touching the list being walked.
    if (const auto fault = faults.extract(opCode.number)) {
        for (const auto& [session, request] : fault.mapped().held) {
            Serve(*session, request);
        }
    }
}

void GameServer::StaySilent() {
    if (!silenced) {
        silenced.emplace();
    }
    for (const std::unique_ptr<Session>& session : sessions) {
        session->connection->SetMuted(true);
    }
}

void GameServer::Resume() {
    if (!silenced) {
        return;
    }
    // Ends the silence before anything is treated, and the connections are unmuted next. In the
    // other order the replies to the held requests would be dropped.
    const std::vector<HeldRequest> held = *std::exchange(silenced, std::nullopt);
    for (const std::unique_ptr<Session>& session : sessions) {
        session->connection->SetMuted(false);
    }
    for (const auto& [session, request] : held) {
        Treat(*session, request);
    }
}

void GameServer::FallOutOfStep() {
    constexpr int MissingBytes = 32'768;
    for (const std::unique_ptr<Session>& session : sessions) {
        session->connection->FallOutOfStep(MissingBytes);
        session->isOutOfStep = true;
    }
}

void GameServer::DropConnections() {
    for (const std::unique_ptr<Session>& session : sessions) {
        session->Close();
    }
}

void GameServer::EndSessions() {
    // Dropping only closes the connections, and `OnClose` would otherwise wait for the next
    // `Pump`. The second call raises it before this returns.
    DropConnections();
    RemoveClosedSessions();
}

void GameServer::SetOnline(bool online) {
    // Stops listening first, so that a client that reconnects as soon as it is dropped is refused.
    listener.SetListening(online);
    if (!online) {
        DropConnections();
    }
}

bool GameServer::HasSettledWith(const ClientTraffic& client) const {
    return std::ranges::any_of(sessions, [&](const std::unique_ptr<Session>& session) {
        const FrameConnection& connection = *session->connection;
        // Out of step, the client cannot finish a frame any more, and has all there is once it has every byte.
        const bool isDelivered = connection.IsOutOfStep() ? connection.BytesSent() == client.bytesReceived
                                                          : connection.FramesSent() == client.framesHandled;
        // The client's local port tells which connection is its own. If 7 frames were sent and the
        // client has handled 6, this is false until it handles the last. A request held back
        // counts as received.
        return connection.IsOpen() && connection.PeerPort() == client.localPort &&
               connection.FramesReceived() == client.framesSent && isDelivered;
    });
}

} // namespace Com::Brenmoor::Talvane::Sandbox
