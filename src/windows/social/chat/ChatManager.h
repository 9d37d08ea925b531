#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "model/social/ChatMessage.h"
#include "net/client/Opcode.h"

namespace Com::Brenmoor::Talvane::Chats {

/// The chat's state: the channels that the player follows, their unread counts and their recent lines. While the
/// component is enabled it listens to the station server, and keeps the channels in line with the player's station.
class ChatManager final : public Component {
public:
    /// None for a channel that the player does not have.
    using ChannelId = std::optional<std::string>;

    /// It outlives leaving the channel, and the connection.
    struct ChannelInfo {
        std::string _id;
        DateTime lastViewed;
        int newMessages = 0;
        DateTime newestReceived;
        /// The server sends its history on every joining; lines up to this time have been counted before.
        DateTime countedUpTo;

        bool HasNew() const { return newMessages > 0; }
        std::string ToString() const;
    };

    static constexpr int MaxCachedItemsPerChannel = 40;
    static constexpr const char* GlobalChannelId = ChatMessage::GLOBAL_ALL_CHANNEL;
    static constexpr const char* NewPlayerChannelId = ChatMessage::GLOBAL_NEW_CHANNEL;

    static inline Event<const ChatMessage&> OnChatMessageReceived;
    /// A channel was left or lost with the connection, and its lines will all come again if it is joined again.
    static inline Event<const std::string&> OnHistoryDropped;

    static ChannelId CorporationChannelId();
    static ChannelId Group01ChannelId() { return GetCustomGroup(0); }
    static ChannelId Group02ChannelId() { return GetCustomGroup(1); }
    static ChannelId Group03ChannelId() { return GetCustomGroup(2); }
    static ChannelId GetCustomGroup(int index);
    /// Up to the gold league, and for moderators.
    static bool HasNewPlayerAccess();

    /// In the order of joining, except that a newcomer takes the place of a channel that was left.
    static std::vector<std::string> GetChannels();
    /// Null unless the channel is joined.
    static const ChannelInfo* GetChannelInfo(const ChannelId& channelId);
    /// Oldest first.
    static std::vector<ChatMessage> GetHistory(const ChannelId& channelId);

    static int NewMessageCount(const ChannelId& channelId);
    static bool HasNewMessage(const ChannelId& channelId) { return NewMessageCount(channelId) != 0; }
    /// The new players' channel does not count.
    static bool HasNewMessages();
    static void ClearNewMessageCount(const ChannelId& channelId);

    /// The line is shown when the server sends it back.
    static void SendMessage(const std::string& channelId, const std::string& message);
    static void AddMessage(const ChatMessage& message);

    static void AddChannel(const std::string& channelId);
    static void RemoveChannel(const std::string& channelId);
    static void Subscribe(const std::string& channelId, bool subscribe);

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    static void HandleConnect();
    static void HandleData(Opcode opCode, const MessageDictionary& message);
    static void DeleteMessage(const MessageDictionary& deletion);
    static void FollowGroups(std::vector<std::string> groups);
};

} // namespace Com::Brenmoor::Talvane::Chats
