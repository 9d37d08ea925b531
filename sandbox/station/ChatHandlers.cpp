#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoChat.h"
#include "sandbox/world/DemoContent.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

/// How much of the talk each kind of channel gets: the galaxy's channel is the busiest.
int ShareOf(std::string_view channelId) {
    if (channelId == ChatMessage::GLOBAL_ALL_CHANNEL) {
        return 3;
    }
    return channelId.starts_with(ChatMessage::PREFIX_GROUP_CHANNEL) ? 1 : 2;
}

/// Files the line among those due, in order of their dates.
void Schedule(World& world, ChatMessage line) {
    const auto later = std::ranges::upper_bound(world.chatDue, line.dateAdded, {}, &ChatMessage::dateAdded);
    world.chatDue.insert(later, std::move(line));
}

/// The channels that the players online listen to, each as often as its share of the talk.
std::vector<std::string> Audience(GameServer& server) {
    std::set<std::string> heard;
    for (Session* session : server.Sessions()) {
        for (const std::string& channelId : session->channels) {
            if (CanBeIn(*session->SignedIn(), channelId)) {
                heard.insert(channelId);
            }
        }
    }
    std::vector<std::string> shares;
    for (const std::string& channelId : heard) {
        shares.insert(shares.end(), ShareOf(channelId), channelId);
    }
    return shares;
}

/// A resident says the line that is due first, if they may still be in its channel.
void SayWhatIsDue(GameServer& server, World& world) {
    ChatMessage line = std::move(world.chatDue.front());
    world.chatDue.erase(world.chatDue.begin());
    const Account& sender = *world.FindAccount(line.sender_id);
    // One who has gone, or been drawn into a battle, since the line was planned does not say it.
    if (CanBeIn(sender, line.channel_id) && (!IsResident(sender.Id()) || sender.timeline.IsAvailable(line.dateAdded))) {
        Speak(server, world, std::move(line));
    }
}

/// Residents begin to talk in one of the channels that the players listen to, and it is decided when they next will.
void BeginTalk(GameServer& server, World& world) {
    Random random(NameSeed("talk " + std::to_string(world.linesSaid)));
    world.nextTalkAt = DateTime::UtcNow().AddMinutes(random.Range(12.0f, 30.0f));
    const std::vector<std::string> audience = Audience(server);
    if (audience.empty()) {
        return;
    }
    std::vector<ChatMessage> talk = ResidentsTalk(world, random.Pick(audience), random);
    for (std::size_t at = 1; at < talk.size(); ++at) {
        Schedule(world, std::move(talk[at]));
    }
    if (!talk.empty()) {
        Speak(server, world, std::move(talk.front()));
    }
}

void Chat(Request& request) {
    const auto channelId = request.message.Required<std::string>("channelId");
    RequireValid(CanBeIn(request.account, channelId));
    const ChatMessage line = Speak(request.server, request.world,
                                   {
                                       .sender_id = request.account.Id(),
                                       .corporation_id = request.account.station.CorporationIDAccepted(),
                                       .channel_id = channelId,
                                       .message = request.message.Required<std::string>("message"),
                                       .languageCode = request.message.Optional<std::string>("languageCode"),
                                       .moderationLevel = request.account.station.moderationLevel,
                                   });
    // The writer sees their line come back even where they do not listen.
    if (!request.session.channels.contains(channelId)) {
        request.session.Push(Opcode::ChatMessagePush, ToMessage(line));
    }
    if (channelId == ChatMessage::GLOBAL_NEW_CHANNEL) {
        if (std::optional<ChatMessage> answer = AdvisorsAnswer(request.world, line)) {
            Schedule(request.world, std::move(*answer));
        }
    }
}

void Subscribe(Request& request) {
    const auto channelId = request.message.Required<std::string>("channelId");
    if (!request.message.Required<bool>("subscribe")) {
        request.session.channels.erase(channelId);
        return;
    }
    // A channel that is not the player's stays closed to them, as if it were empty.
    if (!CanBeIn(request.account, channelId)) {
        return;
    }
    request.session.channels.insert(channelId);
    MessageList history;
    for (const ChatMessage& line : request.world.chat) {
        if (line.channel_id == channelId) {
            history.Add(ToMessage(line));
        }
    }
    request.session.Push(Opcode::ChatHistoryPush, {{"history", history}});
}

bool IsLineDue(const World& world) {
    return !world.chatDue.empty() && world.chatDue.front().dateAdded <= DateTime::UtcNow();
}

} // namespace

const ChatMessage& Speak(GameServer& server, World& world, ChatMessage line) {
    if (IsResident(line.sender_id)) {
        auto& seen = world.FindAccount(line.sender_id)->status.onlineStatus;
        seen = {.lastSeen = std::max(seen ? seen->lastSeen : line.dateAdded, line.dateAdded),
                .online = seen && seen->online};
    }
    const ChatMessage& said = world.Say(std::move(line));
    const MessageDictionary message = ToMessage(said);
    for (Session* session : server.Sessions()) {
        if (session->channels.contains(said.channel_id) && CanBeIn(*session->SignedIn(), said.channel_id)) {
            session->Push(Opcode::ChatMessagePush, message);
        }
    }
    return said;
}

bool IsTalkDue(const World& world) {
    return IsLineDue(world) || DateTime::UtcNow() >= world.nextTalkAt;
}

void KeepTalking(GameServer& server, World& world) {
    while (IsLineDue(world)) {
        SayWhatIsDue(server, world);
    }
    if (DateTime::UtcNow() >= world.nextTalkAt) {
        BeginTalk(server, world);
    }
}

void RetractChatLine(GameServer& server, World& world, const std::string& lineId) {
    const auto line = std::ranges::find(world.chat, std::optional(lineId), &ChatMessage::_id);
    if (line != world.chat.end()) {
        server.Push(Opcode::ChatDeletionPush, {{"message_id", lineId}, {"channel_id", line->channel_id}});
        world.chat.erase(line);
    }
}

void AddChatHandlers(GameServer& server) {
    server.On(Opcode::Chat, Chat);
    server.On(Opcode::Subscription, Subscribe);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
