/*
 * Decodes a projectile as an origin, a velocity and two battle times, from which its place at a
 * given moment can be worked out.
 */
#include "world/battle/BattleProjectileData.h"

#include "world/battle/ByteBufferExtensions.h"

namespace Com::Brenmoor::Talvane {

BattleProjectileData BattleProjectileData::DecodeVersion1(ByteBuffer& buffer) {
    // Initializers run in order, so these lines follow the wire.
    return {
        .Id = ReadPackedInt(buffer),
        .Side = BattleSide{buffer.ReadByte()},
        .Effect = ProjectileEffect{buffer.ReadByte()},
        .CreateTimeStamp = buffer.ReadFloat(),
        .DestroyTimeStamp = buffer.ReadFloat(),
        .OriginX = buffer.ReadFloat(),
        .OriginY = buffer.ReadFloat(),
        .VelocityX = buffer.ReadFloat(),
        .VelocityY = buffer.ReadFloat(),
    };
}

} // namespace Com::Brenmoor::Talvane
