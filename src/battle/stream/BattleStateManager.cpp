#include "battle/stream/BattleStateManager.h"

#include "engine/scene/RunGuarded.h"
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

// Each step of a message stands alone: a result that cannot be read must not keep its battle from starting, nor a
// batch that cannot be decoded keep the battle from ending.
void BattleStateManager::HandleData(std::uint8_t opCode, const MessageDictionary& data) {
    if (data.ContainsKey("battleResult")) {
        RunGuarded("the result of a battle",
                   [&data] { OnBattleComplete(data.Required<BattleResult>("battleResult")); });
    }
    if (Opcode{opCode} == Opcode::BattleActionsPush) {
        if (!replay) {
            log.Warn("Late replay data incoming!");
            return;
        }
        RunGuarded("a batch of battle actions",
                   [&data] { replay->AppendActions(DecodePayload<BattleActionQueueData>(data).actionQueue); });
    } else if (Opcode{opCode} == Opcode::BattleStartPush) {
        RunGuarded("the start of a battle", [&data] {
            const auto started = MakeShared<BattleReplayData>(DecodePayload<BattleInitData>(data));
            replay = started;
            OnBattleStart(started);
        });
    }
    if (data.ContainsKey("battleExit")) {
        RunGuarded("the end of a battle", [] { ForceExit(); });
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
