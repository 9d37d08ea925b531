#pragma once

#include "world/battle/TickActions.h"

#include <variant>

namespace Com::Brenmoor::Talvane {

using TickAction =
    std::variant<TickDamageData, TickShipFireData, TickAbilityActivateData, TickAbilityCancelData,
                 TickCreateProjectileData, TickDestroyProjectileData, TickCreateEntityData, TickStatusEffectData,
                 TickReviveData, TickMovementPackData, TickMovementData, TickRegenStatsData, TickDestroyEntityData,
                 TickActionUpdateData, TickEntityRangesData, TickSubsystemData>;

/// One thing that happened in a battle, and when. After its start record a battle changes only through these.
struct TickActionData {
    /// Seconds since the start of the battle.
    float TimeStamp = 0.0F;
    TickAction Action;

    /// Reads the type byte and the record that it announces. An unknown type throws: its length cannot be known.
    static TickActionData DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol);

    TickActionType ActionType() const;

    /// The action if it is a `Record`, or else null.
    template <typename Record>
    const Record* As() const {
        return std::get_if<Record>(&Action);
    }
};

} // namespace Com::Brenmoor::Talvane
