#pragma once

#include "model/battles/BattleSide.h"
#include "world/battle/ProjectileEffect.h"

namespace Com::Brenmoor {
class ByteBuffer;
}

namespace Com::Brenmoor::Talvane {

/// A projectile that flies in a straight line between two battle times, unless an action ends it sooner.
struct BattleProjectileData {
    int Id = 0;
    /// The side of the shooter.
    BattleSide Side = BattleSide::Attacker;
    ProjectileEffect Effect = ProjectileEffect::Unknown;
    float CreateTimeStamp = 0.0F;
    float DestroyTimeStamp = 0.0F;
    float OriginX = 0.0F;
    float OriginY = 0.0F;
    /// World units a second.
    float VelocityX = 0.0F;
    float VelocityY = 0.0F;

    static BattleProjectileData DecodeVersion1(ByteBuffer& buffer);
};

} // namespace Com::Brenmoor::Talvane
