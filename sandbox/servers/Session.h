#pragma once

#include "sandbox/servers/FrameListener.h"
#include "sandbox/wire/ServerPush.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
class WorldStore;

/// An opcode of any of the three servers, by name or by number.
struct AnyOpcode {
    template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T>
    constexpr AnyOpcode(T opCode) : number(static_cast<std::uint8_t>(opCode)) {}

    std::uint8_t number;
};

/// One client's connection to a game server. It is destroyed after `GameServer::OnClose`.
class Session {
public:
    explicit Session(std::unique_ptr<FrameConnection> connection) : connection(std::move(connection)) {}

    /// Null until the client has logged in.
    Account* SignedIn() const { return account; }

    /// What is pushed during the login follows its reply. Nothing is pushed once the connection is out of step. Pushed
    /// while the world is being changed, it waits for the change to be committed, and is dropped if it is put back.
    void Push(AnyOpcode opCode, MessageDictionary message, OptionalError error = {});
    void Push(ServerPush push) { Push(push.opCode, std::move(push.message)); }
    void Close() { connection->Close(); }

    /// Puts the record into the message, unless this client was given the very same one under that key last time.
    /// Null stands for a record that has gone, and is not sent. Put into a change of the world that is put back, the
    /// record counts as never given.
    void AddIfChanged(MessageDictionary& message, const std::string& key, MessageEntry record);

    /// Runs the action if the change of the world under way is put back, while the session lasts: what a connection
    /// holds of the world goes back with it.
    void UndoIfPutBack(std::function<void()> undo);

    /// The chat channels that the client has subscribed to.
    const std::set<std::string>& Channels() const { return channels; }
    void Listen(const std::string& channelId, bool listens);

private:
    friend class GameServer;

    void StartPushing();
    void Send(Operation push);

    std::unique_ptr<FrameConnection> connection;
    WorldStore* store = nullptr;
    /// Pushes held for a commit go with the session.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>();
    bool isPushing = false;
    /// It only answers pings, which the client can no longer read.
    bool isOutOfStep = false;
    std::vector<Operation> earlyPushes;
    Account* account = nullptr;
    std::map<std::string, Bytes> lastRecords;
    std::set<std::string> channels;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
