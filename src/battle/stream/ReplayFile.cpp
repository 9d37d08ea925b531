/*
 * Turns a recorded battle's bytes into a replay in one forward pass over a single buffer, so each
 * read must follow the one before it in the file's order.
 */
#include "battle/stream/ReplayFile.h"

#include "base/Format.h"
#include "runtime/StrippingLogger.h"
#include "world/battle/BattleActionQueueData.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

const StrippingLogger log = StrippingLogger::Create<ReplayFile>();

} // namespace

Shared<BattleReplayData> ReplayFile::Read(Bytes bytes, BattleProtocol protocol) {
    ByteBuffer buffer = ByteBuffer::ForReading(std::move(bytes));
    const int version = buffer.ReadInt();
    const int compression = buffer.ReadInt();
    if (version != protocol.version) {
        log.InfoAlways(Format("version:{0} compression:{1} - Invalid Version - Required:{2}", version, compression,
                              protocol.version));
        throw std::runtime_error("Invalid protocol version");
    }

    const auto replay = MakeShared<BattleReplayData>(BattleInitData::DecodeVersion1(buffer, protocol));
    for (int batches = 0; buffer.BytesRemaining() > 0; ++batches) {
        // The count is tested before a batch is read: a file of exactly 150,000 batches leaves the
        // loop with no bytes left and is returned, while any byte after them makes it throw.
        if (batches == MaxBatches) {
            throw std::runtime_error("Failed parsing replay");
        }
        replay->AppendActions(BattleActionQueueData::DecodeVersion1(buffer, protocol).actionQueue);
    }
    return replay;
}

} // namespace Com::Brenmoor::Talvane::Battles
