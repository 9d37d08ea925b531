#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

void Chat(Request& request) {
    const ChatMessage& line = request.world.Say({
        .sender_id = request.account.Id(),
        .corporation_id = request.account.station.CorporationIDAccepted(),
        .channel_id = request.message.Required<std::string>("channelId"),
        .message = request.message.Required<std::string>("message"),
        .languageCode = request.message.Optional<std::string>("languageCode"),
    });
    request.session.Push(Opcode::ChatMessagePush, ToMessage(line));
}

void Subscribe(Request& request) {
    if (!request.message.Required<bool>("subscribe")) {
        return;
    }
    const auto channelId = request.message.Required<std::string>("channelId");
    MessageList history;
    for (const ChatMessage& line : request.world.chat) {
        if (line.channel_id == channelId) {
            history.Add(ToMessage(line));
        }
    }
    request.session.Push(Opcode::ChatHistoryPush, {{"history", history}});
}

} // namespace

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
