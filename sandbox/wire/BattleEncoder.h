#pragma once

#include "net/messaging/ByteBuffer.h"
#include "world/battle/BattleInitData.h"
#include "world/battle/TickActionData.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The battle server's side of the battle stream. `BattleRecorder` puts these pieces together.

Bytes EncodeStart(const BattleInitData& battle, BattleProtocol protocol);
/// What stands before the actions of a batch.
Bytes EncodeBatchHeader(const std::string& battleId, int tick, int actionCount);
Bytes EncodeAction(const TickActionData& action, BattleProtocol protocol);

} // namespace Com::Brenmoor::Talvane::Sandbox
