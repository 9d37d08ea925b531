/*
 * Decodes the record that opens a battle, field by field in wire order. Statements are used after
 * the first four fields because two groups depend on the protocol version, and a skipped group
 * reads nothing.
 */
#include "world/battle/BattleInitData.h"

#include "world/battle/ByteBufferExtensions.h"

namespace Com::Brenmoor::Talvane {

BattleInitData BattleInitData::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    BattleInitData battle{
        ._id = buffer.ReadLengthPrefixedString(),
        .areaSize = buffer.ReadFloat(),
        .tick = ReadPackedInt(buffer),
        .battleType = BattleType{buffer.ReadByte()},
    };
    // A version 7 stream has the calls for aid below but not this pair.
    if (protocol.HasSectorAndSubsystems()) {
        // The sector comes as an int, unlike the battle type's single byte, and is narrowed to its
        // low eight bits.
        battle.sectorType = SectorType{static_cast<std::uint8_t>(buffer.ReadInt())};
        battle.subsystemsEnabled = buffer.ReadBool();
    }
    battle.attackingCorpId = buffer.ReadNulledLengthPrefixedString();
    battle.defendingCorpId = buffer.ReadNulledLengthPrefixedString();
    battle.startAt = DateTime::FromTicks(buffer.ReadLong());
    battle.endAt = DateTime::FromTicks(buffer.ReadLong());
    // The lambda passes on the protocol, which decides whether each entity has hull fields.
    battle.entities = ReadPackedList(buffer, [protocol](ByteBuffer& from) {
        return MakeShared<BattleEntityData>(BattleEntityData::DecodeVersion1(from, protocol));
    });
    battle.projectiles = ReadPackedList(buffer, BattleProjectileData::DecodeVersion1);
    if (protocol.HasCallsForAid()) {
        battle.attackerCalledForAid = buffer.ReadBool();
        battle.defenderCalledForAid = buffer.ReadBool();
    }
    return battle;
}

} // namespace Com::Brenmoor::Talvane
