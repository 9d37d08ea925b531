/*
 * Builds the messages that deal with other players, from searches and chat to mail, reports and
 * bounties. Chat goes by channel id, reading mail by mailbox id, and most of the rest by player
 * id. Only GetMailRequest shapes its body to its input; the others list the same keys each time.
 */
#pragma once

#include "client/requests/EmptyRequest.h"
#include "model/social/UserReportReason.h"

// Other players: search, chat, mail and moderation.
namespace Com::Brenmoor::Talvane {

using GetFeedRequest = EmptyRequest<Opcode::GetFeed>;
using GetMailBoxRequest = EmptyRequest<Opcode::GetMailBox>;

/// Here and in the next, the id is the text to search for.
struct PlayerSearchRequest {
    static constexpr Opcode Command = Opcode::PlayerSearch;
    std::string playerId;
    // Starts at 0 and is sent as it is, so the sender has to set it.
    int limit = 0;

    MessageDictionary Create() const { return {{"playerId", playerId}, {"limit", limit}}; }
};

struct CorporationSearchRequest {
    static constexpr Opcode Command = Opcode::CorporationSearch;
    std::string corporationId;
    int limit = 0;

    MessageDictionary Create() const { return {{"corporationId", corporationId}, {"limit", limit}}; }
};

struct ChatRequest {
    static constexpr Opcode Command = Opcode::Chat;
    std::string channelId;
    std::string message;
    std::string languageCode;

    MessageDictionary Create() const {
        return {{"channelId", channelId}, {"message", message}, {"languageCode", languageCode}};
    }
};

// One message covers a whole list of players, so there is no need to send one for each.
struct OnlineStatusRequest {
    static constexpr Opcode Command = Opcode::OnlineStatus;
    std::vector<std::string> users;

    MessageDictionary Create() const { return {{"users", users}}; }
};

/// Joins or leaves a chat channel.
struct SubscriptionRequest {
    static constexpr Opcode Command = Opcode::Subscription;
    std::string channelId;
    // Left unset, the message leaves the channel.
    bool subscribe = false;

    MessageDictionary Create() const { return {{"channelId", channelId}, {"subscribe", subscribe}}; }
};

/// Without a `startId` the page begins with the newest mail.
struct GetMailRequest {
    static constexpr Opcode Command = Opcode::GetMail;
    std::string mailboxId;
    std::optional<std::string> startId;
    int count = 0;

    MessageDictionary Create() const {
        MessageDictionary body{{"mailboxId", mailboxId}};
        // An unset and an empty id are treated alike, and the key is then missing altogether. For
        // mailbox m1 and a count of 20, the body holds just mailboxId and count; a startId of x9
        // adds a third key.
        if (startId && !startId->empty()) {
            body.Add("startId", startId);
        }
        return body.Add("count", count);
    }
};

// Addressed to a player, not to a mailbox, so no mailbox id is needed to write to someone.
struct SendMailRequest {
    static constexpr Opcode Command = Opcode::SendMail;
    std::string playerId;
    std::string message;
    std::string languageCode;

    MessageDictionary Create() const {
        return {{"playerId", playerId}, {"message", message}, {"languageCode", languageCode}};
    }
};

// Has the same body as MailboxMarkReadRequest; only the opcode decides whether the mailbox is
// deleted or marked.
struct DeleteMailboxRequest {
    static constexpr Opcode Command = Opcode::DeleteMailbox;
    std::string mailboxId;

    MessageDictionary Create() const { return {{"mailboxId", mailboxId}}; }
};

struct MailboxMarkReadRequest {
    static constexpr Opcode Command = Opcode::MailboxMarkRead;
    std::string mailboxId;

    MessageDictionary Create() const { return {{"mailboxId", mailboxId}}; }
};

struct PlayerProfileRequest {
    static constexpr Opcode Command = Opcode::PlayerProfile;
    std::string playerId;

    MessageDictionary Create() const { return {{"playerId", playerId}}; }
};

// The reason starts at the enum's zero value and should be set. The comment may be missing, but
// unlike startId above, its key is listed all the same.
struct ReportPlayerRequest {
    static constexpr Opcode Command = Opcode::ReportPlayer;
    std::string playerId;
    UserReportReason reason{};
    std::optional<std::string> comment;

    MessageDictionary Create() const { return {{"playerId", playerId}, {"reason", reason}, {"comment", comment}}; }
};

// The flag is the state wanted, not a switch to flip, so repeating the message asks for the same
// thing. False, the default, lifts a block.
struct BlockPlayerRequest {
    static constexpr Opcode Command = Opcode::BlockPlayer;
    std::string playerId;
    bool isBlocked = false;

    MessageDictionary Create() const { return {{"playerId", playerId}, {"isBlocked", isBlocked}}; }
};

struct PlaceFleetBountyRequest {
    static constexpr Opcode Command = Opcode::PlaceFleetBounty;
    std::string targetId;
    // Not checked here, so the sender must make sure that it is a sensible sum.
    int amount = 0;

    MessageDictionary Create() const { return {{"targetId", targetId}, {"amount", amount}}; }
};

} // namespace Com::Brenmoor::Talvane
