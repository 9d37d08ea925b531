/*
 * Builds the plans that battles are fought from: who flies which ships, how those are armed, where
 * they meet and what the winners are paid. Fleets come either from a player's station, with the
 * ships as they are fitted there, or from a bare list of hulls that are armed here. Each kind of
 * battle combines such fleets and then adjusts their strength or arrival. Arming looks hulls up in
 * the codex, so the codex must be in place before a plan with such a fleet is made.
 */
#include "sandbox/battle/BattlePlan.h"

#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using enum ShipHull;
using Loadout = std::vector<const char*>;

/// By class of hull. A ship takes as many of its list as it has hardpoints, each ship starting further along.
const Loadout& LoadoutOf(const ShipDefinition& hull) {
    // Built once and kept, so the returned reference stays valid. No list may be empty, because
    // `Armed` divides by its size.
    static const Loadout Light{"pulsecannon", "vulcancannon", "missile", "rocketpod", "aml"};
    static const Loadout Medium{"pulseray", "flack", "gauss", "trigre", "missile", "pulsebomb", "minel"};
    static const Loadout Heavy{"particle", "railgun", "swarm", "light", "jav", "pulseray"};
    static const Loadout Colossal{"x10", "light", "enuke", "swarm", "massd", "particle"};
    static const Loadout Xeno{"xenoray", "xenomis"};
    // Tested before the category, so that a xeno hull gets xeno weapons whatever its category. The
    // test relies on the order of the enum: a hull added between these two counts as xeno.
    if (hull.hull >= XenoCorvette_1 && hull.hull <= XenoRegenGate_1) {
        return Xeno;
    }
    switch (hull.category) {
    case ShipCategory::Destroyer:
        return Medium;
    case ShipCategory::Battleship:
        return Heavy;
    case ShipCategory::Titan:
    case ShipCategory::Building:
        return Colossal;
    default:
        return Light;
    }
}

Ship Armed(const ShipDefinition& hull, std::size_t firstWeapon) {
    const Loadout& loadout = LoadoutOf(hull);
    Ship ship{.hull = hull._id};
    for (std::size_t slot = 0; std::cmp_less(slot, hull.weaponHardpoints); ++slot) {
        // Wraps round the list. With the seven medium weapons, a start of 4 and four hardpoints,
        // the ship gets entries 4, 5, 6 and 0: missile, pulsebomb, minel and pulseray.
        ship.hardpoints.push_back(
            ItemIds::Compose(loadout[(firstWeapon + slot) % loadout.size()], 1, ItemQuality::Normal));
    }
    return ship;
}

} // namespace

FleetPlan FleetPlan::OfPlayer(const Account& account, int fleetId, BattleSide side) {
    FleetPlan fleet{.owner = account.Id(), .side = side, .stationFleetId = fleetId};
    const Shared<StationFleet> stationFleet = account.station.fleetBay.Get(fleetId);
    for (const Shared<Ship>& ship : stationFleet->ships) {
        // A fleet whose ships are all destroyed gives a plan with no ships.
        if (Flies(*ship)) {
            fleet.ships.push_back(*ship);
        }
    }
    return fleet;
}

FleetPlan FleetPlan::OfCommander(const Account& account, BattleSide side) {
    FleetPlan fleet = OfPlayer(account, FlownBy(account), side);
    // With the id left set, the server would treat the commander as a player in this battle and
    // pay them its rewards.
    fleet.stationFleetId.reset();
    return fleet;
}

int FleetPlan::FlownBy(const Account& account) {
    const std::optional<RegionFleetStatus>& out = account.status.regionFleetStatus;
    return out ? out->stationFleetId : OwnFleet;
}

FleetPlan FleetPlan::OfHulls(std::string owner, BattleSide side, const std::vector<ShipHull>& hulls) {
    FleetPlan fleet{.owner = std::move(owner), .side = side};
    for (const ShipHull hull : hulls) {
        // The size is read before the ship is added, so the starts are 0, 2, 4 and so on. The
        // order of the hulls therefore decides their weapons. Xeno ships all start at the first of
        // their two.
        fleet.ships.push_back(Armed(*CodexDefinition::GetShipDefinition(hull), 2 * fleet.ships.size()));
    }
    return fleet;
}

FleetPlan FleetPlan::OfBuilding(std::string corporationId, int level, BattleSide side) {
    FleetPlan building = OfHulls(std::move(corporationId), side, {OutpostStation_1});
    // A level of 4 in the records becomes 5 here. It changes neither the hull nor its weapons, but
    // region spoils are counted by it.
    building.buildingLevel = level + 1;
    return building;
}

FleetPlan FleetPlan::Beatable(FleetPlan fleet) {
    // Sets the factors rather than multiplying them, so any earlier ones are lost and a second
    // call changes nothing.
    fleet.toughness = 0.7F;
    fleet.firepower = 0.3F;
    return fleet;
}

BattlePlan BattlePlan::Instant(const Account& player, int fleetId, const InstantBattleDefinition& enemy) {
    std::vector<ShipHull> hulls;
    std::ranges::transform(enemy.ships, std::back_inserter(hulls), &ShipLiteInfo::hull);
    const bool isMission = enemy.type == InstantBattleType::Mission;
    // The id stays empty for the server to fill, and a hunt's id is added by the caller.
    return {
        .sector = isMission ? SectorType::AsteroidField : SectorType::DebrisField,
        .fleets = {FleetPlan::OfPlayer(player, fleetId),
                   FleetPlan::Beatable(FleetPlan::OfHulls(enemy.owner, BattleSide::Defender, hulls))},
        .attackingCorpId = player.station.CorporationIDAccepted(),
        .defendingCorpId = enemy.corporationId,
        // A mission's rewards are collected at the station.
        .rewards = isMission ? Inventory() : enemy.rewards,
        .isMission = isMission,
        .reportsByMail = true,
    };
}

MessageList BattlePlan::StatedAsFought(const MessageList& offers) {
    return MessageList::From(offers, [](const MessageEntry& entry) {
        MessageDictionary offer = entry.As<MessageDictionary>();
        MessageDictionary battle = offer.Required<MessageDictionary>("b");
        const InstantBattleDefinition enemy = InstantBattleDefinition::Read(battle);
        std::vector<ShipHull> hulls;
        std::ranges::transform(enemy.ships, std::back_inserter(hulls), &ShipLiteInfo::hull);
        // Arms the hulls in the same order as `Instant` does. `Beatable` can be left out, since it
        // leaves the ships themselves alone.
        const FleetPlan fleet = FleetPlan::OfHulls(enemy.owner, BattleSide::Defender, hulls);
        MessageList ships;
        for (const Ship& ship : fleet.ships) {
            // Each ship is restated as a pair of hull and level, and the new list replaces the one
            // that was read above.
            ships.Add(MessageList{ship.Hull(), ship.RatingLevel()});
        }
        battle.Set("s", std::move(ships));
        offer.Set("b", std::move(battle));
        return offer;
    });
}

BattlePlan BattlePlan::Clash(const Account* player) {
    using enum BattleSide;
    const auto enemy = [](const char* owner, const std::vector<ShipHull>& hulls, float arrivesAt = 0) {
        FleetPlan fleet = FleetPlan::OfHulls(owner, Defender, hulls);
        fleet.arrivesAt = arrivesAt;
        // So that the attackers win, though not without losses.
        fleet.firepower = 0.5F;
        return fleet;
    };
    // Without a player, a fleet of the same side that runs itself takes the first place.
    return {
        .sector = SectorType::AsteroidField,
        .fleets =
            {
                player ? FleetPlan::OfPlayer(*player, 0)
                       : FleetPlan::OfHulls("Tobiah", Attacker, {Hyperion_5, Hammerhead_5, Protector_4}),
                FleetPlan::OfHulls("Marisol", Attacker, {Imperator_2, Enkar_3, Predator_4}),
                enemy("_Red Sun", {Nemesis_1, Catapult_2, Corsair_3}),
                enemy("_Night Raven", {Kingsword_1, Avenger_1, Spirit_2}),
                enemy("_Xeno", {XenoDestroyer_1, XenoCorvette_1}, 12),
            },
        .attackingCorpId = World::HomeCorporation,
        .defendingCorpId = World::EnemyCorporation,
        .rewards = {{ItemIds::Ore, 12'400}, {ItemIds::Helium3, 3150}, {ItemIds::Credits, 40}},
    };
}

BattlePlan BattlePlan::Melee(int ships) {
    constexpr std::array Hulls{Predator_1, Hammerhead_1, Corsair_1, Hyperion_1, Enkar_1};
    std::vector<ShipHull> hulls;
    // Half for each side, rounded down: 7 ships give 3 against 3, and fewer than 2 give empty
    // fleets. From the sixth ship of a side the hulls repeat.
    for (int index = 0; index < ships / 2; ++index) {
        hulls.push_back(Hulls.at(index % Hulls.size()));
    }
    BattlePlan plan{.fleets = {FleetPlan::OfHulls("Tobiah", BattleSide::Attacker, hulls),
                               FleetPlan::OfHulls("Marisol", BattleSide::Defender, hulls)}};
    for (FleetPlan& fleet : plan.fleets) {
        fleet.toughness = 1000;
    }
    return plan;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
