/*
 * Answers questions about the player's station from the state that `Read` takes out of a server
 * message. Bonuses, job times and skill points are worked out on each call from the modules or
 * fleets and the shared codex, so the codex must be loaded first. Fleets are gathered from the
 * fleet bay on request, and the checks for flight build on them. The production queues feed the
 * collectable and alert checks. The `Apply` overloads write partial updates into the ships and the
 * inventory.
 */
#include "model/station/Station.h"

#include "base/Numbers.h"
#include "model/Percent.h"
#include "model/Sum.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/SetInventoryPayload.h"
#include "model/station/UpdateShipRepairPayload.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>
#include <array>

namespace Com::Brenmoor::Talvane {

namespace {

constexpr int StartingSkillPoints = 10;
constexpr std::array DroneQueues{QueueType::DroneSmall, QueueType::DroneMedium, QueueType::DroneLarge};

/// Divided by the speed-up, not multiplied by its reciprocal: the two can differ in the last bit, and truncation turns
/// that into a whole second.
float Shortened(float duration, float speedMulti) {
    return duration / speedMulti;
}

} // namespace

Station Station::Read(const MessageDictionary& message) {
    // Designated initialisers must follow the order in which `Station` declares its members, so a
    // new field goes in at the same place in both. Only the corporation may be null.
    return {
        ._id = message.Required<std::string>("i"),
        .moderationLevel = message.Required<ModerationLevel>("ml"),
        .score = message.Required<int>("c"),
        .dateAdded = message.Required<DateTime>("d"),
        .stats = message.Required<Stats>("s"),
        .production = message.Required<ProductionQueues>("p"),
        .inventory = message.Required<Inventory>("v"),
        .subsystems = message.Required<std::vector<Subsystem>>("su"),
        .modules = message.Required<std::vector<StationModule>>("m"),
        .research = message.Required<Research>("h"),
        .achievements = message.Required<Achievements>("ah"),
        .droneBay = message.Required<DroneBay>("r"),
        .fleetBay = message.Required<FleetBay>("fb"),
        .skills = message.Required<Skills>("k"),
        .missions = message.Required<Missions>("mi"),
        .fleetBounty = message.Required<int>("bf"),
        .dailyMissions = message.Required<DailyMissions>("dm"),
        .corporation = message.Nullable<CorpMembership>("o"),
    };
}

LeagueClass Station::League() const {
    return CodexDefinition::instance->leagueDefinition.GetLeague(score);
}

std::vector<Shared<StationFleet>> Station::AllFleets() const {
    std::vector<Shared<StationFleet>> fleets;
    // A fleet's id is its index in the bay, so position and id agree in the result.
    for (int fleetId = 0; fleetId < std::ssize(fleetBay.fleets); ++fleetId) {
        fleets.push_back(GetFleet(fleetId));
    }
    return fleets;
}

Shared<StationFleet> Station::GetFleet(int fleetId) const {
    return fleetBay.Get(fleetId);
}

Shared<Ship> Station::GetShip(int shipId) const {
    // The bay keys its ships by the id as text, so ship 12 is looked up as "12".
    return fleetBay.ships.ValueOr(std::to_string(shipId));
}

std::optional<StationModule> Station::GetModule(ModuleType module) const {
    const auto found = std::ranges::find(modules, module, &StationModule::type);
    return found != modules.end() ? std::optional(*found) : std::nullopt;
}

std::optional<Production> Station::GetProduction(QueueType type) const {
    return production.Get(type);
}

std::optional<DroneInfo> Station::GetDroneInfo(QueueType type) const {
    switch (type) {
    case QueueType::DroneSmall:
        return DroneInfo{type, droneBay.expS};
    case QueueType::DroneMedium:
        return DroneInfo{type, droneBay.expM};
    case QueueType::DroneLarge:
        return DroneInfo{type, droneBay.expL};
    default:
        return std::nullopt;
    }
}

int Station::GetBonus(StationBonus bonus) const {
    return Sum(modules, [bonus](const StationModule& module) {
        const Shared<ModuleDefinition> definition = CodexDefinition::GetModuleDefinition(module.type);
        // The level indexes the definition's levels directly. One outside their range adds nothing
        // instead of reading past the end.
        const bool isKnownLevel = module.level >= 0 && module.level < std::ssize(definition->levels);
        return isKnownLevel ? definition->levels[module.level].bonuses.Get(bonus) : 0;
    });
}

float Station::GetBonusAsMulti(StationBonus bonus) const {
    return PercentMulti(GetBonus(bonus));
}

float Station::GetBonusAsMultiReduction(StationBonus bonus) const {
    // A speed factor of 1.25 becomes a duration factor of 0.8.
    return 1 / GetBonusAsMulti(bonus);
}

int Station::FleetCap() const {
    return GetBonus(StationBonus::FleetCap);
}

int Station::ShipHangerSize() const {
    return GetBonus(StationBonus::ShipHangerSize);
}

int Station::SubsystemStorageSize() const {
    return CodexDefinition::instance->maxStoredSubsystems + GetBonus(StationBonus::SubsystemStorage);
}

float Station::GetShipBuildSpeed(float unadjustedSec) const {
    return Shortened(unadjustedSec, GetBonusAsMulti(StationBonus::ShipBuildSpeed));
}

float Station::GetResearchSpeed(float unadjustedSec) const {
    return Shortened(unadjustedSec, GetBonusAsMulti(StationBonus::ResearchSpeed));
}

Cost Station::GetFleetRepairCost(int fleetId) const {
    Cost cost = GetFleet(fleetId)->GetRepairCost();
    // Only the time is shortened; the rest of the cost stays as the fleet gives it. With a factor
    // of 1.5, 100 seconds become 66 after truncation.
    cost.time =
        SaturatingCast<int>(Shortened(static_cast<float>(cost.time), GetBonusAsMulti(StationBonus::ShipRepairSpeed)));
    return cost;
}

int Station::SkillPointsLeveled() const {
    return Sum(fleetBay.fleets,
               [](const Shared<FleetInfo>& fleet) { return CodexDefinition::ActualFleetSkillPoints(fleet->exp); });
}

int Station::SkillPoints() const {
    return SkillPointsLeveled() + StartingSkillPoints;
}

int Station::AvailableSkillPoints() const {
    // Each skill level uses up one point. With 5 points leveled the total is 15, and skills at
    // levels 8 and 4 leave 3.
    return SkillPoints() - Sum(skills, [](const auto& skill) { return skill.second; });
}

std::optional<std::string> Station::CorporationID() const {
    return corporation ? std::optional(corporation->_id) : std::nullopt;
}

std::optional<std::string> Station::CorporationIDAccepted() const {
    return IsCorporationAccepted() ? CorporationID() : std::nullopt;
}

bool Station::IsCorporationAccepted() const {
    return corporation && corporation->rank != MemberRank::Guest;
}

bool Station::IsFleetBeingRepaired(int fleetId) const {
    return production.fleet && production.fleet->fleet_id == fleetId;
}

bool Station::IsFleetBusy(int fleetId) const {
    const auto fleet = GetFleet(fleetId);
    // The missing fleet is tested first, because the last test calls into the fleet. A job that is
    // done but not collected still counts, as it stays in its queue.
    return !fleet || IsFleetBeingRepaired(fleetId) || (production.ship && fleet->GetShip(production.ship->ship_id));
}

bool Station::CanFleetFly(int fleetId) const {
    const auto fleet = GetFleet(fleetId);
    // `IsFlightReady` has already ruled out an empty fleet and one whose average damage is 100.
    return fleet && fleet->IsFlightReady() && fleet->ShipCount() <= StationFleet::MaxShips && !IsFleetBusy(fleetId);
}

bool Station::CanUnlock(const ResearchDefinition& definition, int level) const {
    // With the research at level 2 only 3 passes, and the definition must then have at least four
    // levels. The range tests also guard the index below.
    if (level != research.GetLevel(definition._id) + 1 || level < 0 || level >= std::ssize(definition.levels)) {
        return false;
    }
    const ResearchItemDefinition& next = definition.levels[level];
    return inventory.CountOf(definition.partItem) >= next.partCount && inventory.Contains(next.cost.items);
}

bool Station::HasUnlocked(const std::optional<Requirements>& requirements) const {
    // Both halves must hold, and the overloads below count an absent half as met.
    return !requirements || (HasUnlocked(requirements->module) && HasUnlocked(requirements->research));
}

bool Station::HasUnlocked(const std::optional<Requirements::ModuleRequirement>& requirement) const {
    if (!requirement) {
        return true;
    }
    const auto built = GetModule(requirement->_id);
    // A module that has not been built fails even a requirement of level 0.
    return built && built->level >= requirement->level;
}

bool Station::HasUnlocked(const std::optional<Requirements::ResearchRequirement>& requirement) const {
    return research.HasUnlocked(requirement);
}

bool Station::IsProductionCollectable(QueueType type, bool withCredits) const {
    const auto job = GetProduction(type);
    // The price is asked for only when the job is unfinished and `withCredits` is set.
    return job &&
           (job->IsComplete() || (withCredits && CodexDefinition::GetSpeedCost(type, job->TimeRemaining()) == 0));
}

bool Station::HasUpgradeAlert(ModuleType module) const {
    // There is one upgrade queue for the whole station, so the job's target decides which module
    // shows the alert.
    return production.upgrade && production.upgrade->target == module &&
           IsProductionCollectable(QueueType::UpgradeModule, true);
}

bool Station::HasAlert(ModuleType module) const {
    // Tested before the switch, so that a module without a queue of its own can still show its
    // upgrade.
    if (HasUpgradeAlert(module)) {
        return true;
    }
    switch (module) {
    case ModuleType::ShipYard:
        return IsProductionCollectable(QueueType::BuildShip, true);
    case ModuleType::WorkShop:
        return IsProductionCollectable(QueueType::Crafting, true);
    case ModuleType::ResearchLab:
        return IsProductionCollectable(QueueType::Research, true);
    case ModuleType::DroneBay:
        // Drone queues pass false, so a mission raises the alert only once it is complete, even if
        // finishing it early would be free. One such queue is enough.
        return std::ranges::any_of(DroneQueues,
                                   [this](QueueType queue) { return IsProductionCollectable(queue, false); });
    default:
        return false;
    }
}

void Station::Apply(const UpdateShipRepairPayload& payload) {
    for (const auto& [shipId, repair] : payload.shipRepair) {
        if (const auto ship = GetShip(shipId)) {
            // Fleets gathered earlier share this ship, so they see the new damage as well.
            ship->repair = repair;
        }
    }
}

void Station::Apply(const SetInventoryPayload& payload) {
    for (const auto& [itemId, count] : payload.inventory) {
        // A new count of 3 over an old 5 leaves 3, not 8.
        inventory[itemId] = count;
    }
}

} // namespace Com::Brenmoor::Talvane
