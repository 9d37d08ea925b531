#pragma once

#include "model/Inventory.h"
#include "model/battles/BattleSide.h"
#include "model/battles/BattleType.h"
#include "model/codex/InstantBattleDefinition.h"
#include "model/regions/SectorType.h"
#include "model/ships/Ship.h"
#include "model/station/StationFleet.h"

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;

/// One owner's ships in a battle.
struct FleetPlan {
    /// The fleet that a commander flies when nobody chooses for them: the one of their duels and replays.
    static constexpr int OwnFleet = 0;

    std::string owner;
    BattleSide side = BattleSide::Attacker;
    std::vector<Ship> ships;
    /// Set for the fleet of a player, who gives its orders and is told the result. Any other fleet runs itself.
    std::optional<int> stationFleetId;
    /// Seconds after the start. A fleet that is late warps in.
    float arrivesAt = 0;
    /// Multiply the hit points and the damage of its ships.
    float toughness = 1;
    float firepower = 1;
    /// Set for a building: the level that its ships show in place of their hulls' ratings, counted from 1 as the
    /// corporation's rows count it.
    std::optional<int> buildingLevel;

    bool IsBuilding() const { return buildingLevel.has_value(); }

    /// A destroyed ship stays in its fleet until the yard rebuilds it, and flies in no battle and no region.
    static bool Flies(const Ship& ship) { return ship.repair < StationFleet::DestroyedDamage; }

    static FleetPlan OfPlayer(const Account& account, int fleetId, BattleSide side = BattleSide::Attacker);
    /// What a commander of the world brings to a live battle: the fleet they have out in space, or else their own
    /// fleet, with its ships fitted as they are. It runs itself.
    static FleetPlan OfCommander(const Account& account, BattleSide side);
    /// The fleet that a commander of the world flies: the one that they have out in space, or else their own.
    static int FlownBy(const Account& account);
    /// Those hulls, each with a full set of weapons that suit it.
    static FleetPlan OfHulls(std::string owner, BattleSide side, const std::vector<ShipHull>& hulls);
    /// A corporation's building, flown under the corporation's name, at its level as the records hold it (from 0).
    static FleetPlan OfBuilding(std::string corporationId, int level, BattleSide side = BattleSide::Defender);
    /// The same fleet made weak enough for a new player to beat: the pirates of hunts and missions, and the raiders of
    /// the tutorial region.
    static FleetPlan Beatable(FleetPlan fleet);
};

/// Who fights a battle, where, and for what. The same plan and the same orders give the same battle.
struct BattlePlan {
    /// The server chooses one if it is empty.
    std::string id;
    BattleType type = BattleType::Normal;
    SectorType sector = SectorType::Space;
    std::vector<FleetPlan> fleets;
    std::optional<std::string> attackingCorpId;
    std::optional<std::string> defendingCorpId;
    /// For each player who wins.
    Inventory rewards;
    /// Winning completes the player's mission.
    bool isMission = false;
    /// Its players are sent the report by mail, and their ships come home with the damage that they took.
    bool reportsByMail = false;
    /// The hunt of the galaxy map that it fights, which a player who wins has beaten.
    std::optional<std::string> hunt;

    /// A clash of two corporations with most kinds of weapon, and xenos who arrive late. The player, if there is one,
    /// flies their first fleet for the attackers.
    static BattlePlan Clash(const Account* player = nullptr);
    /// The player's fleet against the pirates of a hunt or a mission.
    static BattlePlan Instant(const Account& player, int fleetId, const InstantBattleDefinition& enemy);
    /// Those missions or hunts (their wire form) with each enemy ship's strength stated as the level that `Instant`
    /// fits it to, so that the list and the battle agree. It needs the codex that the battles are fought with.
    static MessageList StatedAsFought(const MessageList& offers);
    /// That many ships in two fleets, all too tough to die.
    static BattlePlan Melee(int ships);
};

} // namespace Com::Brenmoor::Talvane::Sandbox
