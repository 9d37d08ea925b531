#include "base/Utf8.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoChat.h"
#include "sandbox/world/DemoContent.h"
#include "ui/text/LanguageCode.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

/// The most bytes that one line may take in the history a client gets as it joins: its share of what one list may
/// take in a frame, so that a channel's whole history fits. A line that the server
/// takes now is far smaller; a larger one was kept before lines were checked, and is left out of the history rather
/// than make the channel unreadable.
constexpr std::size_t LargestLineSent = LargestListSent / LinesKeptPerChannel;
/// How long a round of talk waits for the next, shared among the channels that are heard, so that each of them hears
/// a few lines an hour however many there are.
constexpr float ShortestRound = 15;
constexpr float LongestRound = 30;

/// How soon each kind of channel counts as quiet: the galaxy's channel is the busiest.
double ShareOf(std::string_view channelId) {
    if (channelId == ChatMessage::GLOBAL_ALL_CHANNEL) {
        return 1.5;
    }
    return channelId.starts_with(ChatMessage::PREFIX_GROUP_CHANNEL) ? 0.8 : 1;
}

/// Files the line among those due, in order of their dates.
void Schedule(World& world, ChatMessage line) {
    const auto later = std::ranges::upper_bound(world.chatDue, line.dateAdded, {}, &ChatMessage::dateAdded);
    world.chatDue.insert(later, std::move(line));
}

/// The channels that the players online listen to.
std::set<std::string> Audience(GameServer& server) {
    std::set<std::string> heard;
    for (Session* session : server.Sessions()) {
        for (const std::string& channelId : session->Channels()) {
            if (CanBeIn(*session->SignedIn(), channelId)) {
                heard.insert(channelId);
            }
        }
    }
    return heard;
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

/// The channels that are heard, the one that has been quiet longest first; the galaxy's, being the busiest, counts as
/// quiet soonest.
std::vector<std::string> QuietestFirst(const World& world, const std::set<std::string>& channels) {
    const DateTime now = DateTime::UtcNow();
    std::map<std::string, double> quiet;
    for (const std::string& channelId : channels) {
        const auto last =
            std::ranges::find(world.chat.rbegin(), world.chat.rend(), channelId, &ChatMessage::channel_id);
        const double minutes = last == world.chat.rend() ? 1e9 : (now - last->dateAdded).TotalMinutes();
        quiet[channelId] = minutes * ShareOf(channelId);
    }
    std::vector<std::string> order(channels.begin(), channels.end());
    std::ranges::stable_sort(order, std::greater(), [&](const std::string& channelId) { return quiet[channelId]; });
    return order;
}

/// Residents begin to talk in the quietest of the channels that the players listen to where somebody is there to
/// talk, and it is decided when they next will.
void BeginTalk(GameServer& server, World& world) {
    Random random(NameSeed("talk " + std::to_string(world.linesSaid)));
    const std::set<std::string> audience = Audience(server);
    const float minutes =
        random.Range(ShortestRound, LongestRound) / static_cast<float>(std::max<std::size_t>(audience.size(), 1));
    world.nextTalkAt = DateTime::UtcNow().AddMinutes(minutes);
    for (const std::string& channelId : QuietestFirst(world, audience)) {
        std::vector<ChatMessage> talk = ResidentsTalk(world, channelId, random);
        if (talk.empty()) {
            continue;
        }
        for (std::size_t at = 1; at < talk.size(); ++at) {
            Schedule(world, std::move(talk[at]));
        }
        Speak(server, world, std::move(talk.front()));
        return;
    }
}

void Chat(Request& request) {
    const auto channelId = request.message.Required<std::string>("channelId");
    RequireValid(CanBeIn(request.account, channelId));
    auto text = request.message.Required<std::string>("message");
    if (Utf8::Utf16Length(text) > ChatMessage::LongestLine) {
        throw Refusal("{T:Chat_LineTooLong}");
    }
    // The client sends the code of the language that it shows, which the line carries to every reader.
    auto languageCode = request.message.Optional<std::string>("languageCode");
    if (languageCode && !LanguageCode::IsKnown(*languageCode)) {
        throw Refusal("{T:Chat_UnknownLanguage}");
    }
    const ChatMessage line = Speak(request.server, request.world,
                                   {
                                       .sender_id = request.account.Id(),
                                       .corporation_id = request.account.station.CorporationIDAccepted(),
                                       .channel_id = channelId,
                                       .message = std::move(text),
                                       .languageCode = std::move(languageCode),
                                       .moderationLevel = request.account.station.moderationLevel,
                                   });
    // The writer sees their line come back even where they do not listen.
    if (!request.session.Channels().contains(channelId)) {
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
        request.session.Listen(channelId, false);
        return;
    }
    // A channel that is not the player's stays closed to them, as if it were empty.
    if (!CanBeIn(request.account, channelId)) {
        return;
    }
    request.session.Listen(channelId, true);
    std::vector<const ChatMessage*> newest;
    for (auto line = request.world.chat.rbegin();
         line != request.world.chat.rend() && newest.size() < LinesKeptPerChannel; ++line) {
        if (line->channel_id == channelId && SizeSent(ToMessage(*line)) <= LargestLineSent) {
            newest.push_back(&*line);
        }
    }
    MessageList history;
    for (auto line = newest.rbegin(); line != newest.rend(); ++line) {
        history.Add(ToMessage(**line));
    }
    request.session.Push(Opcode::ChatHistoryPush, {{"history", history}});
}

/// The oldest lines of the channel go as a new one comes, so that it keeps as many as a client does.
void MakeRoomIn(World& world, std::string_view channelId) {
    const auto isOfChannel = [&](const ChatMessage& line) { return line.channel_id == channelId; };
    for (auto count = std::ranges::count_if(world.chat, isOfChannel);
         count >= static_cast<std::ptrdiff_t>(LinesKeptPerChannel); --count) {
        world.chat.erase(std::ranges::find_if(world.chat, isOfChannel));
    }
}

/// A client sends its lines without waiting for an answer, so a refused one is told to the writer as a server alert.
void TellOfRefusal(Session& session, const RequestError& error) {
    session.Push(Opcode::ChatMessagePush, ToMessage(ChatMessage{
                                              .sender_id = "_system",
                                              .channel_id = ChatMessage::ALERT_CHANNEL,
                                              .message = error.description.value_or(""),
                                              .moderationLevel = ModerationLevel::Bot,
                                              .alert = true,
                                          }));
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
    MakeRoomIn(world, line.channel_id);
    const ChatMessage& said = world.Say(std::move(line));
    const MessageDictionary message = ToMessage(said);
    for (Session* session : server.Sessions()) {
        if (session->Channels().contains(said.channel_id) && CanBeIn(*session->SignedIn(), said.channel_id)) {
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
    server.OnUnheardRefusal.Add(TellOfRefusal);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
