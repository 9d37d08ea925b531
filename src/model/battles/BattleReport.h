#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "model/Inventory.h"
#include "model/battles/BattleSide.h"
#include "model/battles/BattleState.h"
#include "model/battles/BattleType.h"
#include "model/battles/FleetState.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct Ship;

/// What one ship did and suffered in a battle.
struct BattleShipResult {
    Shared<Ship> ship;
    int damageGiven = 0;
    int damageTaken = 0;
    int repairGiven = 0;
    bool destroyed = false;

    static BattleShipResult Read(const MessageDictionary& message);
    std::string ToString() const;
};

/// One fleet's share in a battle, and what it earned.
struct BattleReportFleet {
    std::string owner;
    std::vector<BattleShipResult> ships;
    int score = 0;
    Inventory rewards;
    BattleSide side{};
    FleetState state{};
    int exp = 0;
    float contribution = 0;
    std::optional<std::string> corporationId;

    static BattleReportFleet Read(const MessageDictionary& message);
};

/// The outcome of a finished battle, which reaches those who fought it by mail.
struct BattleReport {
    using BattleState = Talvane::BattleState;
    using FleetState = Talvane::FleetState;

    std::optional<std::string> _id;
    std::string sector_id;
    DateTime startAt;
    DateTime endAt;
    std::vector<BattleReportFleet> fleets;
    std::optional<std::string> attackingCorpId;
    std::optional<std::string> defendingCorpId;
    BattleType type{};
    BattleState state{};

    static BattleReport Read(const MessageDictionary& message);

    TimeSpan Duration() const { return endAt - startAt; }
    /// The first fleet of that player, or null.
    const BattleReportFleet* GetReport(std::string_view owner) const;
};

} // namespace Com::Brenmoor::Talvane
