/*
 * Decodes hand-written battle bytes, feeds what came out to the recorder, and expects the same
 * bytes back, for versions 5 to 8. Two smaller cases pin the integer packing used in a batch
 * header and the reading of a result push by the client's own type.
 */
#include "sandbox/wire/BattleRecorder.h"
#include "sandbox/wire/BattleEncoder.h"
#include "support/world/HandWrittenBattle.h"
#include "world/battle/BattleActionQueueData.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

TEST(BattleRecorder, WritesTheHandWrittenBattleByteForByte) {
    for (int version = 5; version <= 8; ++version) {
        SCOPED_TRACE(version);
        const Bytes startBytes = HandWrittenBattle::Start(version);
        const Bytes batchBytes = HandWrittenBattle::Batch(version);
        Bytes stream = startBytes;
        stream.insert(stream.end(), batchBytes.begin(), batchBytes.end());
        ByteBuffer buffer = ByteBuffer::ForReading(stream);
        const auto start = BattleInitData::DecodeVersion1(buffer, {version});
        const auto batch = BattleActionQueueData::DecodeVersion1(buffer, {version});

        BattleRecorder recorder(start, {version});
        const ServerPush startPush = recorder.StartPush(start);
        for (const TickActionData& action : batch.actionQueue) {
            recorder.Add(action.TimeStamp, action.Action);
        }
        const ServerPush batchPush = recorder.EndTick(batch.tick);

        EXPECT_EQ(std::pair(startPush.opCode, batchPush.opCode), (std::pair<std::uint8_t, std::uint8_t>(20, 21)));
        EXPECT_EQ(startPush.message.Required<Bytes>("_"), startBytes);
        EXPECT_EQ(batchPush.message.Required<Bytes>("_"), batchBytes);
        // The replay file is expected to be eight bytes that begin with the version, then the
        // start bytes, then the batch bytes.
        stream.insert(stream.begin(), {static_cast<std::uint8_t>(version), 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(recorder.ReplayFile(), stream);
        // Nothing was added since the last EndTick, so the count of actions is zero, which shows
        // that EndTick carries no actions over into the next batch.
        EXPECT_EQ(recorder.EndTick(1).message.Required<Bytes>("_"), FromHex("02000000 6231 01 00"));
    }
}

TEST(BattleEncoder, PacksAnIntegerIntoItsShortestForm) {
    // The values sit on both sides of each change of length. For example 2287 is (0xF8 - 0xF1) *
    // 256 + 0xFF + 240, the last that fits in two bytes, so 2288 starts the three-byte form at
    // F90000.
    const std::pair<int, std::string> cases[] = {
        {240, "F0"},        {241, "F101"},        {2287, "F8FF"},         {2288, "F90000"},
        {67'823, "F9FFFF"}, {67'824, "FAF00801"}, {0xFFFFFF, "FAFFFFFF"}, {0x1000000, "FB00000001"},
        {-1, "FBFFFFFFFF"},
    };
    for (const auto& [tick, hex] : cases) {
        EXPECT_EQ(EncodeBatchHeader("", tick, 0), FromHex("00000000" + hex + "00")) << tick;
    }
}

TEST(BattleRecorder, TheClientReadsTheResult) {
    const ServerPush push = ToPush(BattleResult{
        .timeStamp = 42, .state = BattleState::DefenderWin, .side = BattleSide::Defender, .exp = 30, .score = 12});
    const auto result = push.message.Required<BattleResult>("battleResult");
    EXPECT_EQ(std::tuple(result.timeStamp, result.WasVictory(), result.exp, result.score),
              std::tuple(42, true, 30, 12));
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
