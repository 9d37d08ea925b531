#pragma once

#include "model/Inventory.h"
#include "model/battles/BattleSide.h"
#include "model/battles/BattleState.h"
#include "model/battles/FleetState.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// How a battle ended for the watching player. It arrives ahead of the playback, which shows it at `timeStamp`.
struct BattleResult {
    float timeStamp = 0.0F;
    BattleState state = BattleState::Draw;
    FleetState fleet = FleetState::Destroyed;
    BattleSide side = BattleSide::Attacker;
    int exp = 0;
    int score = 0;
    Inventory rewards;

    static BattleResult Read(const MessageDictionary& message);

    bool WasVictory() const;
};

} // namespace Com::Brenmoor::Talvane
