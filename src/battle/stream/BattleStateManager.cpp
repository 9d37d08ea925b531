#include "battle/stream/BattleStateManager.h"

#include "net/client/Opcode.h"
#include "net/messaging/ByteBuffer.h"
#include "net/messaging/MessageDictionary.h"
#include "runtime/StrippingLogger.h"
#include "world/battle/BattleActionQueueData.h"
#include "world/battle/BattleReplayData.h"
#include "world/battle/BattleResult.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

const StrippingLogger log = StrippingLogger::Create<BattleStateManager>();

template <class Record>
Record DecodePayload(const MessageDictionary& data) {
    ByteBuffer buffer = ByteBuffer::ForReading(data.Required<Bytes>("_"));
    return Record::DecodeVersion1(buffer);
}

} // namespace

std::optional<std::string> BattleStateManager::ViewingBattleID() {
    return replay ? std::optional(replay->BattleId()) : std::nullopt;
}

void BattleStateManager::HandleData(std::uint8_t opCode, const MessageDictionary& data) {
    if (data.ContainsKey("battleResult")) {
        OnBattleComplete(data.Required<BattleResult>("battleResult"));
    }
    if (Opcode{opCode} == Opcode::BattleActionsPush) {
        if (!replay) {
            log.Warn("Late replay data incoming!");
            return;
        }
        replay->AppendActions(DecodePayload<BattleActionQueueData>(data).actionQueue);
    } else if (Opcode{opCode} == Opcode::BattleStartPush) {
        const auto started = MakeShared<BattleReplayData>(DecodePayload<BattleInitData>(data));
        replay = started;
        OnBattleStart(started);
    }
    if (data.ContainsKey("battleExit")) {
        ForceExit();
    }
}

void BattleStateManager::ForceExit() {
    // The link is also lost and retried while the player is elsewhere, which must not move them.
    if (replay) {
        replay = {};
        OnBattleExit();
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
