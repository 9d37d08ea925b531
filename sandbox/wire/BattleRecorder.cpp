/*
 * Builds two things from one battle: pushes for observers and a replay that grows by a batch at
 * the end of a tick. Actions are encoded on arrival and wait in their own buffer until EndTick
 * puts a header before them. The live batch and the replay hold the same bytes.
 */
#include "sandbox/wire/BattleRecorder.h"

#include "sandbox/wire/BattleEncoder.h"

#include <utility>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr std::uint8_t StartOpCode = 20;
constexpr std::uint8_t BatchOpCode = 21;
/// The result and the exit are known by their keys, under any opcode but those of the stream.
constexpr std::uint8_t NoticeOpCode = 22;
constexpr std::int32_t Uncompressed = 0;

void Append(Bytes& target, std::span<const std::uint8_t> bytes) {
    target.insert(target.end(), bytes.begin(), bytes.end());
}

} // namespace

BattleRecorder::BattleRecorder(const BattleInitData& start, BattleProtocol protocol)
    : battleId(start._id), protocol(protocol) {
    ByteBuffer header;
    header.Write(protocol.version);
    header.Write(Uncompressed);
    Append(replay, header.Unread());
    Append(replay, EncodeStart(start, protocol));
}

ServerPush BattleRecorder::StartPush(const BattleInitData& current) const {
    // Encodes the battle passed in, not the start record kept in the replay, and leaves the replay
    // untouched.
    return {StartOpCode, {{"_", EncodeStart(current, protocol)}}};
}

void BattleRecorder::Add(float timeStamp, TickAction action) {
    Append(pendingActions, EncodeAction({timeStamp, std::move(action)}, protocol));
    ++pendingCount;
}

ServerPush BattleRecorder::EndTick(int tick) {
    // The header holds the action count, so it is built last. Three Add calls give a count of 3,
    // and a tick without actions still yields a header with 0.
    Bytes batch = EncodeBatchHeader(battleId, tick, std::exchange(pendingCount, 0));
    Append(batch, std::exchange(pendingActions, {}));
    // Must come before the move below, which gives the batch away.
    Append(replay, batch);
    return {BatchOpCode, {{"_", std::move(batch)}}};
}

ServerPush ToPush(const BattleResult& result) {
    MessageDictionary record{
        {"timeStamp", result.timeStamp}, {"state", result.state}, {"fleet", result.fleet},
        {"side", result.side},           {"exp", result.exp},     {"score", result.score},
        {"rewards", result.rewards},
    };
    return {NoticeOpCode, {{"battleResult", std::move(record)}}};
}

ServerPush BattleExitPush() {
    return {NoticeOpCode, {{"battleExit", true}}};
}

} // namespace Com::Brenmoor::Talvane::Sandbox
