#include "net/messaging/ByteBuffer.h"
#include "world/battle/BattleActionQueueData.h"
#include "world/battle/BattleReplayData.h"

namespace Com::Brenmoor::Talvane {

namespace {

void Exercise(BattleEntityData& entity, const BattleReplayData& replay, float time) {
    entity.Regen();
    entity.AbilityCanFire(entity.CoreComponent.Level, time, entity);
    replay.GetEntityPosition(entity.Id(), time);
}

/// The first byte picks the protocol version and whether a start record stands before the batches.
void Play(std::span<const std::uint8_t> input) {
    ByteBuffer buffer = ByteBuffer::ForReading({input.begin(), input.end()});
    const int mode = buffer.ReadByte();
    const BattleProtocol protocol{.version = 5 + mode / 2 % 4};
    BattleReplayData replay(mode % 2 == 0 ? BattleInitData::DecodeVersion1(buffer, protocol) : BattleInitData{});
    for (const Shared<BattleEntityData>& entity : replay.initData.entities) {
        Exercise(*entity, replay, replay.initData.areaSize);
    }

    while (buffer.BytesRemaining() > 0) {
        const BattleActionQueueData batch = BattleActionQueueData::DecodeVersion1(buffer, protocol);
        replay.AppendActions(batch.actionQueue);
        for (const TickActionData& action : batch.actionQueue) {
            replay.GetEntityPosition(batch.tick, action.TimeStamp);
            if (const auto* warpIn = action.As<TickCreateEntityData>()) {
                Exercise(*warpIn->Entity, replay, action.TimeStamp);
            }
        }
    }
}

} // namespace

} // namespace Com::Brenmoor::Talvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Com::Brenmoor::Talvane::Play({data, size});
    } catch (const std::exception&) {
        // Refusing the input is right; only a crash or a hang is a finding.
    }
    return 0;
}
