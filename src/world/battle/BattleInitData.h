#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "model/battles/BattleType.h"
#include "model/regions/SectorType.h"
#include "world/battle/BattleEntityData.h"
#include "world/battle/BattleProjectileData.h"

namespace Com::Brenmoor::Talvane {

/// The record that opens a battle stream: the battle itself, and everything that is alive in it at that moment.
struct BattleInitData {
    std::string _id;
    float areaSize = 0.0F;
    /// The server tick at which the record was taken.
    int tick = 0;
    BattleType battleType = BattleType::Normal;
    SectorType sectorType = SectorType::Space;
    bool subsystemsEnabled = true;
    std::optional<std::string> attackingCorpId;
    std::optional<std::string> defendingCorpId;
    DateTime startAt;
    DateTime endAt;
    std::vector<Shared<BattleEntityData>> entities;
    std::vector<BattleProjectileData> projectiles;
    bool attackerCalledForAid = true;
    bool defenderCalledForAid = true;

    /// Fields that the protocol version lacks keep their defaults.
    static BattleInitData DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol = BattleProtocol::Current());
};

} // namespace Com::Brenmoor::Talvane
