/*
 * Decodes one tick's batch of actions from a battle stream and describes it for text output. The
 * braced initializers run left to right, so the field order is the wire order.
 */
#include "world/battle/BattleActionQueueData.h"

#include "base/Format.h"
#include "world/battle/ByteBufferExtensions.h"

namespace Com::Brenmoor::Talvane {

BattleActionQueueData BattleActionQueueData::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    return {
        ._id = buffer.ReadLengthPrefixedString(),
        .tick = ReadPackedInt(buffer),
        .actionQueue = ReadPackedList(buffer, TickActionData::DecodeVersion1, protocol),
    };
}

std::string BattleActionQueueData::ToString() const {
    return Format("[BattleActionQueueData _id:{0} tick:{1:N0} ActionCount:{2:N0}]", _id, tick, actionQueue.size());
}

} // namespace Com::Brenmoor::Talvane
