#pragma once

#include "base/Shared.h"
#include "net/messaging/ByteBuffer.h"
#include "world/battle/BattleReplayData.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A recorded battle: its protocol version, a compression code, the start record, and batches up to the last byte.
class ReplayFile {
public:
    static constexpr int MaxBatches = 150'000;

    /// Throws for a file of another version, and for one that is malformed, cut short or too long.
    static Shared<BattleReplayData> Read(Bytes bytes, BattleProtocol protocol = BattleProtocol::Current());
};

} // namespace Com::Brenmoor::Talvane::Battles
