/*
 * Decodes one timed battle action: a type byte, a time stamp, then the record that the type
 * selects. No length precedes the record, so its decoder has to consume exactly the record's
 * bytes, or the next action starts at the wrong place. The type byte itself is not kept;
 * ActionType gets it back from the record that the variant holds.
 */
#include "world/battle/TickActionData.h"

#include "base/Format.h"
#include "net/messaging/ByteBuffer.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane {

namespace {

[[noreturn]] void ThrowUnknown(TickActionType type) {
    throw std::runtime_error(Format("Unknown TickActionType:{0}", type));
}

TickAction DecodeAction(TickActionType type, ByteBuffer& buffer, BattleProtocol protocol) {
    // A new type needs a case here and an alternative in TickAction. Without a default label,
    // compilers can warn about an enumerator that has no case.
    switch (type) {
    case TickActionType::BattleObjectDamage:
        return TickDamageData::DecodeVersion1(buffer, protocol);
    case TickActionType::ShipFire:
        return TickShipFireData::DecodeVersion1(buffer);
    case TickActionType::ShipAbilityActivate:
        return TickAbilityActivateData::DecodeVersion1(buffer);
    case TickActionType::ShipAbilityCancel:
        return TickAbilityCancelData::DecodeVersion1(buffer);
    case TickActionType::ProjectileCreate:
        return TickCreateProjectileData::DecodeVersion1(buffer);
    case TickActionType::ProjectileDestroy:
        return TickDestroyProjectileData::DecodeVersion1(buffer);
    case TickActionType::ShipWarpIn:
        return TickCreateEntityData::DecodeVersion1(buffer, protocol);
    case TickActionType::ShipAuraUpdate:
        return TickStatusEffectData::DecodeVersion1(buffer);
    case TickActionType::ShipRevive:
        return TickReviveData::DecodeVersion1(buffer, protocol);
    case TickActionType::MovementPack:
        return TickMovementPackData::DecodeVersion1(buffer);
    case TickActionType::MovementItem:
        return TickMovementData::DecodeVersion1(buffer);
    case TickActionType::RegenStats:
        // The type and the time say it all, so nothing more is read.
        return TickRegenStatsData{};
    case TickActionType::EntityDestroy:
        return TickDestroyEntityData::DecodeVersion1(buffer);
    case TickActionType::EntityActionUpdate:
        return TickActionUpdateData::DecodeVersion1(buffer);
    case TickActionType::EntityRangesUpdate:
        return TickEntityRangesData::DecodeVersion1(buffer);
    case TickActionType::EntitySubsystemUpdate:
        return TickSubsystemData::DecodeVersion1(buffer);
    }
    ThrowUnknown(type);
}

} // namespace

TickActionData TickActionData::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    const TickActionType type{buffer.ReadByte()};
    if (!IsDefined(type)) {
        ThrowUnknown(type);
    }
    // Braced initializers run from left to right, so the time stamp is read before the record.
    return {.TimeStamp = buffer.ReadFloat(), .Action = DecodeAction(type, buffer, protocol)};
}

TickActionType TickActionData::ActionType() const {
    // A default TickActionData holds the first alternative, and so reports BattleObjectDamage.
    return std::visit([]<typename Record>(const Record&) { return Record::ActionType; }, Action);
}

} // namespace Com::Brenmoor::Talvane
