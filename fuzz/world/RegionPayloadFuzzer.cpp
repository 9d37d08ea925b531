/*
 * Turns arbitrary bytes into one region payload and then calls the methods that compute from what
 * was read. One byte selects an entry of the reader table, the rest is decoded into a message, and
 * the selected reader builds its payload from that.
 */
#include "net/messaging/MessageBinaryReader.h"
#include "world/regions/RegionPayloads.h"

#include <array>
#include <numeric>

namespace Com::Brenmoor::Talvane {

namespace {

void Exercise(const RegionEntityMovementComponent& movement) {
    // `std::midpoint` cannot overflow, as adding two extreme tick counts before halving could.
    const DateTime halfway = DateTime::FromTicks(std::midpoint(movement.startAt.Ticks(), movement.endAt.Ticks()));
    for (const DateTime time : {DateTime::MinValue(), halfway, DateTime::MaxValue()}) {
        movement.GetPosition(time);
        movement.GetRotation(time);
    }
}

template <typename Payload>
void Read(const MessageDictionary& message) {
    // For payloads without a branch below, building them is the whole exercise, hence the unused
    // variable.
    [[maybe_unused]] const Payload payload = Payload::Read(message);
    if constexpr (std::is_same_v<Payload, AddEntityPayload>) {
        payload.entity->ToString();
        Exercise(payload.entity->MovementComponent.value_or(RegionEntityMovementComponent{}));
    } else if constexpr (std::is_same_v<Payload, AddTotemPayload>) {
        payload.totem->ToString();
    } else if constexpr (std::is_same_v<Payload, MoveEntityPayload>) {
        Exercise(payload.movement);
    }
}

// The order decides which payload a leading byte selects: with 14 entries, 17 gives index 3,
// `AddEntityPayload`. Reordering changes what existing inputs exercise.
constexpr std::array Readers = {
    Read<AddTotemPayload>,        Read<RemoveTotemPayload>,    Read<TotemBattleUpdatePayload>,
    Read<AddEntityPayload>,       Read<RemoveEntityPayload>,   Read<MoveEntityPayload>,
    Read<UpdateResourcesPayload>, Read<UpdateBattlePayload>,   Read<SetAnimationPayload>,
    Read<RemoveComponentPayload>, Read<UpdateShieldPayload>,   Read<ChangeCorporationPayload>,
    Read<UpdateBountyPayload>,    Read<BuildingUpdatePayload>,
};

/// The first byte picks the payload, and the rest is its message in the binary encoding.
void Play(std::span<const std::uint8_t> input) {
    // `front` and `subspan(1)` both need at least one byte.
    if (!input.empty()) {
        Readers[input.front() % Readers.size()](MessageBinaryReader::Read(input.subspan(1)));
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
