/*
 * Runs the station's timed jobs: module upgrades, research, crafting, repairs, ship work and drone
 * missions. A handler that starts one checks the request, gets the times from StartJob, pays where
 * there is a price, and stores the job in its queue under station.production. Collect later
 * charges for the time left, empties the queue and applies the result. Ship work is the exception,
 * as the ship changes when the work is ordered and its job is only a timer. Ship jobs that took no
 * time need no request and are cleared by the sweep near the end.
 */
#include "sandbox/station/StationHandlers.h"

#include "base/Ranges.h"
#include "model/codex/DailyGoalType.h"
#include "model/codex/DroneMissionDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/StationBonus.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"

#include <utility>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr const char* Locked = "{T:Error_RequirementsUnmet}";

void UpgradeModule(Request& request) {
    Station& station = request.account.station;
    const auto type = request.message.Required<ModuleType>("moduleId");
    const auto built = station.GetModule(type);
    // Levels count from 0, so a module that is not yet built goes to 0 and one at level 3 goes to
    // 4. Level 4 is the fifth, and so needs a control centre bonus of at least 5.
    const std::size_t next = built ? built->level + 1 : 0;
    const auto& levels = CodexDefinition::GetModuleDefinition(type)->levels;
    RequireValid(next < levels.size());
    // The control centre's bonus is the highest level, counted from 1, that the other modules may reach.
    Require(type == ModuleType::ControlCenter ||
                static_cast<int>(next) < station.GetBonus(StationBonus::ControlModuleLevel),
            "{T:Module_NeedsControlCenter}");
    // StartJob comes before Pay, so that a busy queue refuses the request before anything is
    // charged. The job is stored only once it is paid for; the other handlers here keep the same
    // order.
    const Production job = StartJob(request, QueueType::UpgradeModule, levels[next].time);
    Pay(request, levels[next].cost);
    station.production.upgrade = {job, type};
}

void StartResearch(Request& request) {
    Station& station = request.account.station;
    const auto line =
        Found(CodexDefinition::GetResearchDefinition(request.message.Required<std::string>("researchId")));
    const std::size_t next = station.research.GetLevel(line->_id) + 1;
    RequireValid(next < line->levels.size());
    const ResearchItemDefinition& level = line->levels[next];
    const Production job = StartJob(request, QueueType::Research, station.GetResearchSpeed(level.cost.time));
    // The line's own parts are charged on top of the items that the level costs.
    Pay(request, level.cost.items + Inventory(line->partItem, level.partCount));
    station.production.research = {job, line->_id};
}

void CraftItem(Request& request) {
    Station& station = request.account.station;
    const auto recipe = Found(CodexDefinition::GetCraftingDefinition(request.message.Required<std::string>("itemId")));
    const auto quality = request.message.Required<ItemQuality>("itemQuality");
    // The recipe belongs to the item and the product to one quality of it. The job keeps the id of
    // the product, which is what Collect grants.
    const auto product = Found(CodexDefinition::GetQualityVarient(recipe->_id, quality));
    Require(station.HasUnlocked(recipe->requirement), Locked);
    const Cost cost = CodexDefinition::GetCraftingCost(*recipe, quality);
    const Production job = StartJob(request, QueueType::Crafting, cost.time);
    Pay(request, cost.items);
    station.production.crafting = {job, product->_id};
}

void RepairFleet(Request& request) {
    Station& station = request.account.station;
    const auto fleet = NamedFleet(request);
    const Cost cost = station.GetFleetRepairCost(fleet->_id);
    const Production job = StartJob(request, QueueType::Fleet, cost.time);
    Pay(request, cost.items);
    // Only the fleet's id is kept. The ships are repaired on collection, and are those that stand
    // in the fleet then.
    station.production.fleet = {job, fleet->_id};
}

/// Pays for work on a ship and starts the yard's timer. The change itself shows at once.
Production OrderShipWork(Request& request, const Cost& cost, bool takesTime = true) {
    // Without time the job ends the moment it starts, which is how TookNoTime knows it. The caller
    // has to store the returned job in the ship queue.
    const float seconds = takesTime ? request.account.station.GetShipBuildSpeed(cost.time) : 0;
    const Production job = StartJob(request, QueueType::BuildShip, seconds);
    Pay(request, cost.items);
    return job;
}

void BuildHull(Request& request) {
    Station& station = request.account.station;
    const auto purchase =
        Found(CodexDefinition::GetShipPurchaseDefinition(request.message.Required<std::string>("hull")));
    Require(station.HasUnlocked(purchase->requirement), Locked);
    const auto fleet = station.GetFleet(request.message.Required<int>("fleet_id"));
    // A fleet that is missing or full sends the new ship to the hangar, which must then have room.
    // A ship that joins a fleet does not need the hangar, so its space does not matter.
    const bool joinsFleet = fleet && !fleet->IsFull();
    Require(joinsFleet || station.fleetBay.HangerUsedSpace() < station.ShipHangerSize(), "{T:Error_ShipyardFull}");

    // The ship is added only after this has gone through, so a busy yard or a failed payment
    // leaves no ship behind.
    const Production job = OrderShipWork(request, purchase->cost);
    const auto ship = request.account.AddShip({.hull = purchase->_id});
    if (joinsFleet) {
        ship->fleet = fleet->_id;
        ship->fleetIndex = FreeSlot(*fleet);
    }
    station.production.ship = {job, ship->_id};
}

void SwapSubsystem(Station& station, Ship& ship, const std::optional<Subsystem>& wanted) {
    if (wanted) {
        // The caller must have made sure that the wanted one is in the store, as Refit does.
        station.subsystems.erase(std::ranges::find(station.subsystems, *wanted));
    }
    // Puts the wanted subsystem on the ship and returns the old one to the store. Taking one off
    // without a replacement passes through here too, with nothing wanted.
    if (const auto removed = std::exchange(ship.subsystem, wanted)) {
        station.subsystems.push_back(*removed);
    }
}

void Refit(Request& request) {
    Station& station = request.account.station;
    const auto ship = NamedShip(request);
    auto equipment = request.message.Item("equipment").ToStringList();
    std::erase(equipment, "");
    const auto rigging = request.message.Optional<ShipRigging>("rigging");
    const auto cells = request.message.Required<std::vector<ShipRigging>>("cells");
    const auto subsystem = request.message.Optional<Subsystem>("subsystem");
    // Keeping the same subsystem is no swap, so no second copy has to be in the store. Taking it
    // off needs none either.
    const bool swapsSubsystem = subsystem != ship->subsystem;
    RequireValid(!swapsSubsystem || !subsystem || std::ranges::count(station.subsystems, *subsystem) > 0);

    Inventory fitted;
    // Worked out while the ship still has its old fit. GetCost also receives `fitted`, which is
    // added to the price below, so it has to run before the work is ordered.
    const Cost cost = ship->GetCost(equipment, rigging, cells, fitted) + ship->GetChangeCost(subsystem);
    // A new commander's first fit is ready at once, so that the fleet the tutorials send out is free to fly.
    const bool takesTime = request.account.hasRefitted || !request.account.IsTrainee();
    // Pays and starts the timer before the ship is touched, so that a refusal leaves the old fit
    // in place.
    station.production.ship = {OrderShipWork(request, cost + Cost{.items = fitted}, takesTime), ship->_id};
    // Set only after takesTime was worked out from it, or the first fit would not count as the
    // first.
    request.account.hasRefitted = true;

    // Whatever comes off is destroyed, as the fitting editor warns.
    ship->hardpoints = equipment;
    ship->rigging = rigging;
    ship->cells = cells;
    if (swapsSubsystem) {
        SwapSubsystem(station, *ship, subsystem);
    }
}

void BuildShip(Request& request) {
    // An id above 0 names a ship that exists and is to be refitted; anything else orders a new
    // hull.
    if (request.message.Required<int>("ship_id") > 0) {
        Refit(request);
    } else {
        BuildHull(request);
    }
}

void UpgradeShip(Request& request) {
    Station& station = request.account.station;
    const auto ship = NamedShip(request);
    const auto upgrade = Found(CodexDefinition::GetShipUpgradeDefintionFromHull(ship->hull));
    // The upgrade follows from the hull that the ship has now. The id sent must agree, so a
    // request meant for another hull is refused.
    RequireValid(upgrade->_id == request.message.Required<std::string>("upgrade_id"));
    Require(station.HasUnlocked(upgrade->requirement), Locked);
    station.production.ship = {OrderShipWork(request, upgrade->cost), ship->_id};
    // The new hull is there at once, and collecting the job adds nothing more.
    ship->hull = upgrade->newHull;
}

void FinishUpgrade(Station& station, ModuleType type) {
    if (StationModule* module = FindBy(station.modules, &StationModule::type, type)) {
        ++module->level;
    } else {
        // A new module starts at level 0, the level that UpgradeModule priced for it.
        station.modules.push_back({type, 0});
    }
    auto& fleets = station.fleetBay.fleets;
    // The cap is read after the level has changed, so that an upgrade that raises it brings its
    // fleets at once. With a cap of 3 and one fleet, two are added; fleets are not taken away.
    while (std::ssize(fleets) < station.FleetCap()) {
        // Unnamed until the player names it, so that the client shows it in the player's language.
        fleets.push_back(MakeShared<FleetInfo>());
    }
}

/// Empties a queue and returns the job that was in it.
template <class Job>
Job Take(std::optional<Job>& queue) {
    // Throws on an empty queue, so callers look the job up first.
    return std::exchange(queue, std::nullopt).value();
}

/// One of the three sizes of drones.
struct Drones {
    const char* tag;
    QueueType queue;
    // Pointers to members let the same code serve the three sizes: `production.*drones.job` is the
    // queue of the size at hand.
    std::optional<DroneProduction> ProductionQueues::*job;
    int DroneBay::*exp;
    /// Larger drones stay out longer and bring back more.
    int size;
};

// Requests find their row by tag, and Collect finds it by queue.
constexpr std::array DroneSizes{
    Drones{DroneInfo::DroneTagSmall, QueueType::DroneSmall, &ProductionQueues::droneS, &DroneBay::expS, 1},
    Drones{DroneInfo::DroneTagMedium, QueueType::DroneMedium, &ProductionQueues::droneM, &DroneBay::expM, 3},
    Drones{DroneInfo::DroneTagLarge, QueueType::DroneLarge, &ProductionQueues::droneL, &DroneBay::expL, 8},
};

const Drones& NamedDrones(const Request& request) {
    // The tag is compared as text with the string from the request. The row lives as long as the
    // program, so a reference to it can be handed out.
    return *Found(FindBy(DroneSizes, &Drones::tag, request.message.Required<std::string>("droneType")));
}

// What one mission brings for the smallest drones. BringHome multiplies it by the size, so large
// drones on an ore mission bring 3200 * 8 = 25600.
Inventory Haul(DroneMissionType mission) {
    switch (mission) {
    case DroneMissionType::DestroyedShipCores:
        return {{"uwcc", 2}, {"ufcc", 1}};
    case DroneMissionType::DestroyedShipResearch:
        return {{ItemIds::ResearchShipDestroyer, 2}, {ItemIds::ResearchItemGauss, 1}};
    case DroneMissionType::AsteroidBeltHelium:
        return {ItemIds::Helium3, 450};
    case DroneMissionType::AsteroidBeltOre:
        return {ItemIds::Ore, 3200};
    case DroneMissionType::AsteroidBeltPyrite:
        return {ItemIds::Pyrite, 1100};
    case DroneMissionType::TraderChips:
        return {ItemIds::Chips, 120};
    default:
        return {{ItemIds::Ore, 1400}, {ItemIds::Pyrite, 350}};
    }
}

void DispatchDrones(Request& request) {
    const Drones& drones = NamedDrones(request);
    const auto mission = request.message.Required<DroneMissionType>("droneMission");
    // Kept in a variable because the entry found below lies inside this list.
    const std::vector<DroneMissionDefinition> missions = DroneMissionDefinition::All();
    const auto offered = Found(FindBy(missions, &DroneMissionDefinition::_id, mission));
    const auto bay = request.account.station.GetModule(ModuleType::DroneBay);
    Require(bay && bay->level >= offered->droneBayLevel, "{T:Error_DroneBayTooLow}");
    // The mission lasts a minute for each step of size: 60, 180 or 480 seconds. Nothing is charged
    // for it.
    request.account.station.production.*drones.job = {StartJob(request, drones.queue, 60.0f * drones.size), mission};
}

/// Ore or pyrite that drones bring home counts towards a daily goal of collecting it.
void CountTowardsGoal(Request& request, const Inventory& haul) {
    DailyMissions& daily = request.account.station.dailyMissions;
    // Without an active goal there is no progress to count.
    if (!daily.goalActive) {
        return;
    }
    const World::CodexInUse lent(request.world);
    switch (daily.DailyMissionType()) {
    case DailyGoalType::CollectOre:
        daily.goalProgress += haul.CountOf(ItemIds::Ore);
        break;
    case DailyGoalType::CollectPyrite:
        daily.goalProgress += haul.CountOf(ItemIds::Pyrite);
        break;
    default:
        break;
    }
}

/// Drones that are called back early bring nothing.
void BringHome(Request& request, const Drones& drones, bool finished) {
    Station& station = request.account.station;
    // The queue is emptied first, which frees it for the next mission whether or not this one was
    // finished.
    const DroneProduction job = Take(station.production.*drones.job);
    // A finished mission gives 60 whatever the size, and an early recall gives 0.
    station.droneBay.*drones.exp += finished ? 60 : 0;
    const Inventory haul = finished ? Haul(job.missionType) * drones.size : Inventory{};
    CountTowardsGoal(request, haul);
    Grant(request, haul);
}

void RecallDrones(Request& request) {
    const Drones& drones = NamedDrones(request);
    // Recalling is free at any time. Whether the mission counts as finished depends only on its
    // end having passed, so a late recall brings the full haul.
    BringHome(request, drones, Found(request.account.station.GetProduction(drones.queue))->end <= DateTime::UtcNow());
}

/// Collects a job, charging credits for the time that it still had to run.
void Collect(Request& request, QueueType queue) {
    Station& station = request.account.station;
    ProductionQueues& jobs = station.production;
    // An empty queue is refused here, which lets the cases below take their job without a check.
    // Once the job is over, the remaining time is zero or negative.
    const TimeSpan remaining = Found(jobs.Get(queue))->end - DateTime::UtcNow();
    // Paid before the queue is emptied, so a player who cannot afford the rest keeps the job
    // running.
    Pay(request, {ItemIds::Credits, CodexDefinition::GetSpeedCost(queue, remaining)});
    switch (queue) {
    case QueueType::UpgradeModule:
        FinishUpgrade(station, Take(jobs.upgrade).target);
        break;
    case QueueType::BuildShip:
        // Only the timer has to go, since the ship was changed when the work was ordered.
        jobs.ship.reset();
        break;
    case QueueType::Research: {
        const std::string line = Take(jobs.research).research_id;
        // The job names just the line, so the new level is the present one plus one. The busy
        // queue kept it from moving since the start.
        station.research.Set(line, station.research.GetLevel(line) + 1);
        break;
    }
    case QueueType::Fleet: {
        const auto fleet = station.GetFleet(Take(jobs.fleet).fleet_id);
        for (const Shared<Ship>& ship : fleet->ships) {
            ship->repair = 0;
        }
        break;
    }
    case QueueType::Crafting:
        Grant(request, {Take(jobs.crafting).crafting_id, 1});
        break;
    default:
        // The remaining queues are those of the drones. The time left has been paid for, so the
        // mission counts as finished even before its end.
        BringHome(request, *FindBy(DroneSizes, &Drones::queue, queue), true);
    }
}

void CollectProduction(Request& request) {
    Collect(request, request.message.Required<QueueType>("queueId"));
}

void CollectCrafting(Request& request) {
    // Takes the same path as CollectProduction, but the request need not name the queue.
    Collect(request, QueueType::Crafting);
}

bool TookNoTime(const std::optional<ShipProduction>& job) {
    // An empty queue does not count. A job with no length comes from a trainee's first fit or from
    // work whose time is 0.
    return job && job->end <= job->start;
}

} // namespace

bool HasWorkThatTookNoTime(const GameServer& server) {
    // Looks through the signed-in players without changing anything, so it can be asked before the
    // clearing below is called.
    return std::ranges::any_of(
        server.Sessions(), [](Session* session) { return TookNoTime(session->SignedIn()->station.production.ship); });
}

void CollectWorkThatTookNoTime(GameServer& server) {
    bool collected = false;
    for (Session* session : server.Sessions()) {
        // A reference, so that the reset reaches the station itself and not a copy.
        std::optional<ShipProduction>& job = session->SignedIn()->station.production.ship;
        if (TookNoTime(job)) {
            // Nothing is charged or granted, because the change to the ship was made and paid for
            // when it was ordered.
            job.reset();
            collected = true;
        }
    }
    // One push covers all the jobs cleared, and none is sent when there was nothing to clear.
    if (collected) {
        server.PushChanges();
    }
}

void AddProductionHandlers(GameServer& server) {
    server.On(Opcode::UpgradeModule, UpgradeModule);
    server.On(Opcode::Research, StartResearch);
    server.On(Opcode::CraftItem, CraftItem);
    server.On(Opcode::RepairFleet, RepairFleet);
    server.On(Opcode::BuildShip, BuildShip);
    server.On(Opcode::UpgradeShip, UpgradeShip);
    server.On(Opcode::DispatchDrones, DispatchDrones);
    server.On(Opcode::RecallDrones, RecallDrones);
    server.On(Opcode::CollectProduction, CollectProduction);
    server.On(Opcode::CollectCrafting, CollectCrafting);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
