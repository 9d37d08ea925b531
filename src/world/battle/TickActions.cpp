/*
 * Reads the bodies of the battle actions, one static decoder for each record that has a body. The
 * order of the fields in a braced initializer is the wire order, because such lists are evaluated
 * from left to right: moving a field shifts everything read after it. Ids and stats are mostly
 * packed integers, while coordinates and durations are fixed-width floats.
 */
#include "world/battle/TickActions.h"

#include "world/battle/ByteBufferExtensions.h"

namespace Com::Brenmoor::Talvane {

BattlePositionData BattlePositionData::DecodeVersion1(ByteBuffer& buffer) {
    // The stream's only entity id that is not packed.
    return {.EntityId = buffer.ReadInt(), .OffsetX = buffer.ReadFloat(), .OffsetY = buffer.ReadFloat()};
}

MovementData MovementData::DecodeVersion1(ByteBuffer& buffer) {
    return {
        .EntityId = ReadPackedInt(buffer),
        .x = buffer.ReadFloat(),
        .y = buffer.ReadFloat(),
        .rotation = buffer.ReadFloat(),
    };
}

TickDamageData TickDamageData::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    // The hull is on the wire only when the protocol has it. Reading it regardless would take the
    // shield for the hull and leave the cursor too far on.
    return {
        .EntityId = ReadPackedInt(buffer),
        .Hull = protocol.HasHull() ? ReadPackedInt(buffer) : 0,
        .Shield = ReadPackedInt(buffer),
        .Health = ReadPackedInt(buffer),
    };
}

TickShipFireData TickShipFireData::DecodeVersion1(ByteBuffer& buffer) {
    // Both ends share one layout, so swapping them would still decode, but the shot would run
    // backwards.
    return {
        .Effect = AnimationEffect{buffer.ReadByte()},
        .Source = BattlePositionData::DecodeVersion1(buffer),
        .Target = BattlePositionData::DecodeVersion1(buffer),
        .Duration = buffer.ReadFloat(),
    };
}

TickAbilityActivateData TickAbilityActivateData::DecodeVersion1(ByteBuffer& buffer) {
    // The packed energy sits between the two floats; grouping the fields by kind would misread
    // them.
    return {
        .EntityId = ReadPackedInt(buffer),
        .Hardpoint = ReadPackedInt(buffer),
        .Duration = buffer.ReadFloat(),
        .Energy = ReadPackedInt(buffer),
        .Recharge = buffer.ReadFloat(),
    };
}

TickAbilityCancelData TickAbilityCancelData::DecodeVersion1(ByteBuffer& buffer) {
    return {.EntityId = ReadPackedInt(buffer)};
}

TickCreateProjectileData TickCreateProjectileData::DecodeVersion1(ByteBuffer& buffer) {
    return {.Projectile = BattleProjectileData::DecodeVersion1(buffer)};
}

TickDestroyProjectileData TickDestroyProjectileData::DecodeVersion1(ByteBuffer& buffer) {
    return {.ProjectileId = ReadPackedInt(buffer)};
}

TickCreateEntityData TickCreateEntityData::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    // The entity lives behind a shared handle, so the action itself stays small and its copies
    // refer to the same entity.
    return {.Entity = MakeShared<BattleEntityData>(BattleEntityData::DecodeVersion1(buffer, protocol))};
}

TickStatusEffectData TickStatusEffectData::DecodeVersion1(ByteBuffer& buffer) {
    return {.EntityId = ReadPackedInt(buffer), .Change = StatusEffectChange::DecodeVersion1(buffer)};
}

TickReviveData TickReviveData::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    // The same layout as a hit, with the same optional hull.
    return {
        .EntityId = ReadPackedInt(buffer),
        .Hull = protocol.HasHull() ? ReadPackedInt(buffer) : 0,
        .Shield = ReadPackedInt(buffer),
        .Health = ReadPackedInt(buffer),
    };
}

TickMovementPackData TickMovementPackData::DecodeVersion1(ByteBuffer& buffer) {
    // Each item has the layout of a single movement. A count of zero gives an empty list.
    return {.Movements = ReadPackedList(buffer, MovementData::DecodeVersion1)};
}

TickMovementData TickMovementData::DecodeVersion1(ByteBuffer& buffer) {
    return {.Movement = MovementData::DecodeVersion1(buffer)};
}

TickDestroyEntityData TickDestroyEntityData::DecodeVersion1(ByteBuffer& buffer) {
    return {.EntityId = ReadPackedInt(buffer)};
}

TickActionUpdateData TickActionUpdateData::DecodeVersion1(ByteBuffer& buffer) {
    // The flag after the id tells whether orders follow. When it is false nothing more is read,
    // and the empty optional means that the entity has none.
    return {
        .EntityId = ReadPackedInt(buffer),
        .ActionComponent =
            buffer.ReadBool() ? std::optional(BattleEntityActionsComponent::DecodeVersion1(buffer)) : std::nullopt,
    };
}

TickEntityRangesData TickEntityRangesData::DecodeVersion1(ByteBuffer& buffer) {
    // Each list brings its own count: 2, two floats, 1, one float gives two ranges and one ability
    // range.
    return {
        .EntityId = ReadPackedInt(buffer),
        .Ranges = ReadPackedList(buffer, &ByteBuffer::ReadFloat),
        .AbilityRanges = ReadPackedList(buffer, &ByteBuffer::ReadFloat),
    };
}

TickSubsystemData TickSubsystemData::DecodeVersion1(ByteBuffer& buffer) {
    return {.EntityId = ReadPackedInt(buffer), .Change = SubsystemStateChange::DecodeVersion1(buffer)};
}

} // namespace Com::Brenmoor::Talvane
