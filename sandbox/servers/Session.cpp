/*
 * Decides when a push reaches the client and remembers which records and channels the client has.
 * With a store, a push first waits for the commit; then it waits for the login reply if that has
 * not gone out yet. Changes to the remembered state register an undo, so that this state follows
 * the world when a change is put back.
 */
#include "sandbox/servers/Session.h"

#include "net/messaging/MessageBinaryWriter.h"
#include "sandbox/store/WorldStore.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

Bytes Encoded(const MessageEntry& record) {
    ByteBuffer buffer;
    MessageBinaryWriter::Write(record, buffer);
    return {buffer.Unread().begin(), buffer.Unread().end()};
}

} // namespace

void Session::Push(AnyOpcode opCode, MessageDictionary message, OptionalError error) {
    Operation push{.opCode = opCode.number, .message = std::move(message), .error = std::move(error)};
    if (!store) {
        Send(std::move(push));
        return;
    }
    // The callback may run after the session is gone, so it checks `lifetime` before it touches
    // `this`.
    store->AfterCommit([this, alive = std::weak_ptr(lifetime), push = std::move(push)] {
        if (!alive.expired()) {
            Send(push);
        }
    });
}

void Session::Send(Operation push) {
    if (isOutOfStep) {
        return;
    }
    if (isPushing) {
        connection->Send(push);
    } else {
        earlyPushes.push_back(std::move(push));
    }
}

void Session::StartPushing() {
    isPushing = true;
    for (const Operation& push : std::exchange(earlyPushes, {})) {
        connection->Send(push);
    }
}

void Session::UndoIfPutBack(std::function<void()> undo) {
    if (store) {
        store->IfPutBack([alive = std::weak_ptr(lifetime), undo = std::move(undo)] {
            if (!alive.expired()) {
                undo();
            }
        });
    }
}

void Session::Listen(const std::string& channelId, bool listens) {
    // Returns before an undo is registered. Otherwise putting back a repeated subscription would
    // remove one that existed before the change.
    if (listens == channels.contains(channelId)) {
        return;
    }
    UndoIfPutBack([this, channelId, listens] {
        if (listens) {
            channels.erase(channelId);
        } else {
            channels.insert(channelId);
        }
    });
    if (listens) {
        channels.insert(channelId);
    } else {
        channels.erase(channelId);
    }
}

void Session::AddIfChanged(MessageDictionary& message, const std::string& key, MessageEntry record) {
    // An unknown key starts as an encoded null, so a null record for it counts as unchanged. A
    // record A is sent once, skipped while it stays the same, and sent again if it went null in
    // between.
    Bytes& last = lastRecords.try_emplace(key, Encoded(nullptr)).first->second;
    Bytes current = Encoded(record);
    if (current != last) {
        // Copies the old bytes before they are overwritten, and looks the key up again later,
        // since a login may have replaced the map.
        UndoIfPutBack([this, key, told = last] { lastRecords[key] = told; });
        last = std::move(current);
        if (!record.IsNull()) {
            message.Set(key, std::move(record));
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
