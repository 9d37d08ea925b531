/*
 * Decodes the optional parts of a battle entity, each from the buffer's current position. No
 * decoder here reads a tag that says which component follows, so the caller must already know that
 * it is there. Braced initializers run from left to right, which makes the order of the fields the
 * order on the wire: moving one changes what is read into it and into those after it.
 */
#include "world/battle/BattleEntityComponents.h"

#include "base/Format.h"
#include "world/battle/ByteBufferExtensions.h"

namespace Com::Brenmoor::Talvane {

BattleEntityShipComponent BattleEntityShipComponent::DecodeVersion1(ByteBuffer& buffer) {
    // Owner may come as null, which marks a ship of no player; Hull is read as a plain string.
    return {.Owner = buffer.ReadNulledLengthPrefixedString(), .Hull = buffer.ReadLengthPrefixedString()};
}

BattleEntityAbilityComponent BattleEntityAbilityComponent::DecodeVersion1(ByteBuffer& buffer) {
    return {
        .AbilityIndex = ReadPackedInt(buffer),
        .ChargeStartTimeStamp = buffer.ReadFloat(),
        .ChargeEndTimeStamp = buffer.ReadFloat(),
    };
}

BattleEntityAuraComponent BattleEntityAuraComponent::DecodeVersion1(ByteBuffer& buffer) {
    // Both enums are made straight from a byte with no range check, so a value outside the named
    // ones is kept as it came.
    return {
        .Range = buffer.ReadFloat(),
        .Target = AuraTarget{buffer.ReadByte()},
        .Effect = AruaEffect{buffer.ReadByte()},
    };
}

BattleEntityRangesComponent BattleEntityRangesComponent::DecodeVersion1(ByteBuffer& buffer) {
    return {.Ranges = ReadPackedList(buffer, &ByteBuffer::ReadFloat)};
}

ShipAbilityData ShipAbilityData::DecodeVersion1(ByteBuffer& buffer) {
    return {
        .ItemId = buffer.ReadLengthPrefixedString(),
        .Range = buffer.ReadFloat(),
        .EnergyCost = ReadPackedInt(buffer),
        .RechargedAt = buffer.ReadFloat(),
        .TargetType = HardpointTargetType{buffer.ReadByte()},
    };
}

std::string ShipAbilityData::ToString() const {
    return Format("[ShipAbilityData Icon:{0} EnergyCost:{1} RechargedAt:{2:N2} Range:{3:N2} TargetType:{4}]", ItemId,
                  EnergyCost, RechargedAt, Range, TargetType);
}

BattleEntityAbilitiesComponent BattleEntityAbilitiesComponent::DecodeVersion1(ByteBuffer& buffer) {
    return {.Abilities = ReadPackedList(buffer, ShipAbilityData::DecodeVersion1)};
}

BattleEntityActionsComponent BattleEntityActionsComponent::DecodeVersion1(ByteBuffer& buffer) {
    BattleEntityActionsComponent actions{.AttackTargetId = ReadPackedInt(buffer),
                                         .MovementTargetSet = buffer.ReadBool()};
    // The coordinates are in the stream only when the flag is set. Reading them regardless would
    // take eight bytes of the next data and shift all that follows. Without the flag they stay 0,
    // so test MovementTargetSet before using them.
    if (actions.MovementTargetSet) {
        actions.MovementTargetX = buffer.ReadFloat();
        actions.MovementTargetY = buffer.ReadFloat();
    }
    return actions;
}

SubsystemStateChange SubsystemStateChange::DecodeVersion1(ByteBuffer& buffer) {
    // A change carries no subsystem id, unlike the component below, which starts with one.
    return {.charge = ReadPackedInt(buffer), .state = SubsystemAbilityState{buffer.ReadByte()}};
}

BattleEntitySubsystemComponent BattleEntitySubsystemComponent::DecodeVersion1(ByteBuffer& buffer) {
    return {
        ._id = SubsystemId{buffer.ReadUShort()},
        .charge = ReadPackedInt(buffer),
        .state = SubsystemAbilityState{buffer.ReadByte()},
    };
}

std::string BattleEntitySubsystemComponent::ToString() const {
    // ChargeAmount divides by MaxCharge, so a charge of 7 shows as 0.7 beside the raw number.
    return Format("[BattleEntitySubsystemComponent _id:{0} charge:{1:N0} ChargeAmount:{2:N2} state:{3}]", _id, charge,
                  ChargeAmount(), state);
}

} // namespace Com::Brenmoor::Talvane
