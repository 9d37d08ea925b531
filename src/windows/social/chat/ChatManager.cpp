/*
 * Tracks the joined chat channels, caches their recent lines and counts the unread ones. Pushes
 * from the server arrive in `HandleData` and pass through `AddMessage`, which caches, counts and
 * then announces each line. `OnUpdate` joins and leaves channels as the station's state requires,
 * while group lists from the server go through `FollowGroups`. All state is static to the process:
 * `storedChannels` owns the records, `channels` points at the joined ones, and `chatCache` holds
 * the lines.
 */
#include "windows/social/chat/ChatManager.h"

#include "base/Format.h"
#include "client/ClientManager.h"
#include "client/managers/StationManager.h"
#include "client/requests/SocialRequests.h"
#include "model/station/Station.h"
#include "net/client/MemCache.h"
#include "ui/alerts/GameAlertManager.h"

namespace Com::Brenmoor::Talvane::Chats {
namespace {

using ChannelInfo = ChatManager::ChannelInfo;
using History = std::vector<ChatMessage>;

// Passed anew with every cached line, so it runs from the latest line and not from the first.
constexpr TimeSpan HistoryLifetime = TimeSpan::FromDays(1);

MemCache<Shared<History>> chatCache;
// Records stay here after a channel is left, which keeps its count and times for the next joining.
// `channels` points into this map; that works because a `std::map` does not move its elements when
// others are inserted.
std::map<std::string, ChannelInfo> storedChannels;
/// The joined ones of `storedChannels`, with null for the place of one that was left.
std::vector<ChannelInfo*> channels;

// An empty id matches no record, so callers may pass the id of a channel that the player does not
// have and get null.
ChannelInfo* FindJoined(const ChatManager::ChannelId& channelId) {
    const auto found =
        std::ranges::find_if(channels, [&](const ChannelInfo* info) { return info && info->_id == channelId; });
    return found == channels.end() ? nullptr : *found;
}

// The index counts only matching channels, because `index--` is reached only after the prefix has
// matched. With a corporation channel, group A and group B joined, the group prefix and index 1
// give group B.
ChatManager::ChannelId FindByPrefix(std::string_view prefix, int index) {
    for (const ChannelInfo* info : channels) {
        if (info && info->_id.starts_with(prefix) && index-- == 0) {
            return info->_id;
        }
    }
    return std::nullopt;
}

// The list is shared with the cache and grows in place. The 41st line pushes out the oldest, so 40
// remain. Lines are cached whether or not their channel is joined.
void Cache(const ChatMessage& message) {
    const Shared<History> history = chatCache.Find(message.channel_id).value_or(MakeShared<History>());
    history->push_back(message);
    if (std::ssize(*history) > ChatManager::MaxCachedItemsPerChannel) {
        history->erase(history->begin());
    }
    chatCache.Set(message.channel_id, history, HistoryLifetime);
}

// A line counts as unread only if it is newer than both the last viewing and the lines counted
// before this joining. With `lastViewed` at 11:00 and `countedUpTo` at 12:00, a repeated line from
// 11:30 is passed over and one from 12:05 adds 1.
void Count(const ChatMessage& message) {
    if (ChannelInfo* info = FindJoined(message.channel_id)) {
        info->newestReceived = std::max(info->newestReceived, message.dateAdded);
        if (message.dateAdded > std::max(info->lastViewed, info->countedUpTo)) {
            ++info->newMessages;
        }
    }
}

/// The record's reader leaves out the line's id, which only deletions refer to.
ChatMessage ReadLine(const MessageDictionary& record) {
    ChatMessage line = ChatMessage::Read(record);
    line._id = record.Optional<std::string>("i");
    return line;
}

} // namespace

std::string ChatManager::ChannelInfo::ToString() const {
    return Format("[ChannelInfo _id:{0} newMessages:{1:N2}]", _id, newMessages);
}

// Acceptance is tested first because `value()` needs the station to have a corporation id.
ChatManager::ChannelId ChatManager::CorporationChannelId() {
    if (!StationManager::IsReadyForGameView() || !StationManager::station->IsCorporationAccepted()) {
        return std::nullopt;
    }
    return ChatMessage::PREFIX_CORP_CHANNEL + StationManager::station->CorporationID().value();
}

ChatManager::ChannelId ChatManager::GetCustomGroup(int index) {
    return FindByPrefix(ChatMessage::PREFIX_GROUP_CHANNEL, index);
}

bool ChatManager::HasNewPlayerAccess() {
    const Shared<Station>& station = StationManager::station;
    // The station is read only once it is ready, as `&&` stops before that. Any moderation level
    // other than `User` gives access, whatever the league.
    return StationManager::IsReadyForGameView() &&
           (station->League() <= LeagueClass::Gold || station->moderationLevel != ModerationLevel::User);
}

std::vector<std::string> ChatManager::GetChannels() {
    std::vector<std::string> ids;
    for (const ChannelInfo* info : channels) {
        if (info) {
            ids.push_back(info->_id);
        }
    }
    return ids;
}

const ChatManager::ChannelInfo* ChatManager::GetChannelInfo(const ChannelId& channelId) {
    return FindJoined(channelId);
}

// Returns a copy, so a caller can walk through it while new lines change the cached list.
std::vector<ChatMessage> ChatManager::GetHistory(const ChannelId& channelId) {
    const Shared<History> history = channelId && !channelId->empty() ? chatCache.Get(*channelId) : nullptr;
    return history ? *history : History();
}

int ChatManager::NewMessageCount(const ChannelId& channelId) {
    const ChannelInfo* info = FindJoined(channelId);
    return info ? info->newMessages : 0;
}

bool ChatManager::HasNewMessages() {
    return HasNewMessage(GlobalChannelId) || HasNewMessage(CorporationChannelId()) ||
           HasNewMessage(Group01ChannelId()) || HasNewMessage(Group02ChannelId()) || HasNewMessage(Group03ChannelId());
}

// Setting `lastViewed` matters as much as the zero: a line dated before this moment that arrives
// later is not counted as unread.
void ChatManager::ClearNewMessageCount(const ChannelId& channelId) {
    if (ChannelInfo* info = FindJoined(channelId)) {
        info->newMessages = 0;
        info->lastViewed = DateTime::UtcNow();
    }
}

void ChatManager::SendMessage(const std::string& channelId, const std::string& message) {
    ClientManager::SendChat(channelId, message);
}

// Listeners are called after caching and counting, so they already find the line in `GetHistory`
// and in the unread count.
void ChatManager::AddMessage(const ChatMessage& message) {
    Cache(message);
    Count(message);
    OnChatMessageReceived(message);
    if (message.channel_id == ChatMessage::ALERT_CHANNEL) {
        GameAlertManager::Add("alert", message.message);
    }
}

// Joining a joined channel does nothing, which lets `OnUpdate` call this on every run without
// sending a subscription each time.
void ChatManager::AddChannel(const std::string& channelId) {
    if (FindJoined(channelId)) {
        return;
    }
    // `try_emplace` leaves an existing record alone, so a channel that is joined again keeps its
    // unread count and times.
    ChannelInfo& info = storedChannels.try_emplace(channelId, ChannelInfo{._id = channelId}).first->second;
    // Has to be set before subscribing, so that the history sent in answer is measured against
    // what was received earlier.
    info.countedUpTo = info.newestReceived;
    if (const auto freed = std::ranges::find(channels, nullptr); freed != channels.end()) {
        *freed = &info;
    } else {
        channels.push_back(&info);
    }
    Subscribe(channelId, true);
}

// The place is set to null, not erased, so the others keep theirs: from global, A, B, leaving A
// and joining C gives global, C, B. The lines go before the event, so listeners find the history
// already empty.
void ChatManager::RemoveChannel(const std::string& channelId) {
    if (ChannelInfo* info = FindJoined(channelId)) {
        *std::ranges::find(channels, info) = nullptr;
        chatCache.Remove(channelId);
        OnHistoryDropped(channelId);
        Subscribe(channelId, false);
    }
}

void ChatManager::Subscribe(const std::string& channelId, bool subscribe) {
    ClientManager::Send(SubscriptionRequest{channelId, subscribe});
}

void ChatManager::OnDestroy() {
    // The channels, their counts and their lines belong to this run: one that follows in the same process has joined
    // none and read none.
    channels.clear();
    // Cleared after `channels`, whose pointers lead into this map.
    storedChannels.clear();
    chatCache.Clear();
}

void ChatManager::OnEnable() {
    WhileEnabled(ClientManager::HandleConnect, &HandleConnect);
    WhileEnabled(ClientManager::HandleData, [](Opcode opCode, const MessageDictionary& message, const OptionalError&) {
        HandleData(opCode, message);
    });
}

// Every call here has no effect when the channel is already in the wanted state. This is also how
// the global, new players' and corporation channels are joined again after `HandleConnect` has
// emptied the list.
void ChatManager::OnUpdate() {
    if (!StationManager::IsReadyForGameView()) {
        return;
    }
    AddChannel(GlobalChannelId);
    const ChannelId corporation = CorporationChannelId();
    if (corporation) {
        AddChannel(*corporation);
    }
    if (HasNewPlayerAccess()) {
        AddChannel(NewPlayerChannelId);
    } else {
        RemoveChannel(NewPlayerChannelId);
    }
    if (const ChannelId former = FindByPrefix(ChatMessage::PREFIX_CORP_CHANNEL, 0); former && !corporation) {
        RemoveChannel(*former);
    }
}

// The ids are copied first, since they are read from the list that is about to be emptied.
// `storedChannels` stays, so unread counts survive the new connection, and the repeated history is
// not counted twice. Unlike `RemoveChannel`, this sends no unsubscriptions.
void ChatManager::HandleConnect() {
    const std::vector<std::string> lost = GetChannels();
    chatCache.Clear();
    channels.clear();
    for (const std::string& channelId : lost) {
        OnHistoryDropped(channelId);
    }
}

void ChatManager::HandleData(Opcode opCode, const MessageDictionary& message) {
    if (opCode == Opcode::ChatMessagePush) {
        AddMessage(ReadLine(message));
    } else if (opCode == Opcode::ChatHistoryPush) {
        for (const MessageDictionary& record : message.Required<std::vector<MessageDictionary>>("history")) {
            AddMessage(ReadLine(record));
        }
    } else if (opCode == Opcode::ChatDeletionPush) {
        DeleteMessage(message);
    }
    // The group list is looked for in every message, whatever its opcode, and only after any lines
    // in it have been handled. When it is absent, the groups stay as they are; when it is present
    // but empty, they are left.
    if (auto groups = message.Optional<std::vector<std::string>>("chatGroups")) {
        FollowGroups(std::move(*groups));
    }
}

void ChatManager::DeleteMessage(const MessageDictionary& deletion) {
    const std::string id = deletion.Nullable<std::string>("message_id").value_or("");
    const Shared<History> history = chatCache.Get(deletion.Required<std::string>("channel_id"));
    // Most lines have no id at all, and an empty one must not take them all.
    if (history && !id.empty()) {
        // Erases from the list that the cache shares, so it need not be stored again.
        std::erase_if(*history, [&](const ChatMessage& line) { return line._id == id; });
    }
}

// Takes the list by value because it is extended below into the full set of channels to keep. New
// groups are joined first, then joined channels outside that set are left.
void ChatManager::FollowGroups(std::vector<std::string> groups) {
    std::ranges::for_each(groups, AddChannel);
    groups.emplace_back(GlobalChannelId);
    if (const ChannelId corporation = CorporationChannelId()) {
        groups.push_back(*corporation);
    }
    // `GetChannels` returns copies of the ids, so `RemoveChannel` can change `channels` during the
    // loop.
    for (const std::string& joined : GetChannels()) {
        if (std::ranges::count(groups, joined) == 0) {
            RemoveChannel(joined);
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Chats
