/*
 * Carries a corporation's building work from order to result. Creating, upgrading and fitting a
 * module each open a project through StartProject; donations then fill it until StartWorkIfFunded
 * sets its timer running, and CompleteProject finally changes the building and drops the project.
 * The building itself stays as it was until then. Buildings and projects are held by value in the
 * corporation's lists, so references to them last only until the list they are in grows or
 * shrinks.
 */
#include "sandbox/station/StationHandlers.h"

#include "model/codex/BuildingCodex.h"
#include "model/codex/BuildingDefinition.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"

#include <functional>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// How far a new building stands from its outpost.
const Vector2 AuxOffset(28, -16);

/// The corporation that the player belongs to as more than an applicant.
Corporation& OwnCorporation(Request& request) {
    Corporation* corporation = request.world.CorporationOf(request.account);
    // The rank is read only when a corporation was found, as the test stops at the first failure.
    RequireValid(corporation && request.account.station.corporation->rank != MemberRank::Guest);
    return *corporation;
}

RegionBuilding& OwnBuilding(Request& request, Corporation& corporation, std::string_view key) {
    const auto id = request.message.Required<std::string>(key);
    // Only the corporation's own buildings are searched, so the id of another's building is
    // refused as malformed. The reference returned points into that list.
    const auto found = std::ranges::find(corporation.buildings, id, &RegionBuilding::_id);
    RequireValid(found != corporation.buildings.end());
    return *found;
}

CorporationProject& NamedProject(Request& request, Corporation& corporation) {
    const auto id = request.message.Required<std::string>("project_id");
    // A project's id is optional, so the wanted one is wrapped to compare like with like. A
    // project without an id matches nothing.
    const auto found = std::ranges::find(corporation.projects, std::optional(id), &CorporationProject::_id);
    RequireValid(found != corporation.projects.end());
    return *found;
}

void RequireIdle(const Corporation& corporation, const RegionBuilding& building) {
    // Two projects at once on one building could each rest on a state that the other changes.
    Require(corporation.GetBuildingProject(building._id) == nullptr, "{T:Error_ProjectUnderWay}");
}

/// The time that the codex gives the project's work, which the client quotes for it.
int QuotedSeconds(const World& world, const Corporation& corporation, const CorporationProject& project) {
    const BuildingCodex& buildings = *world.codex->buildings;
    // The first kind that the project holds decides the time. When the building or its definition
    // cannot be found, the time is 0 and the work is over as soon as it starts.
    if (const auto& level = project.buildingLevelProject) {
        const RegionBuilding* building = corporation.GetRegionBuilding(level->buildingId);
        const std::optional<Cost> cost =
            building ? building->Definition()->UpgradeCostForLevel(level->level) : std::nullopt;
        return cost ? cost->time : 0;
    }
    if (const auto& module = project.buildingModuleProject) {
        const Shared<BuildingModuleDefinition> definition = buildings.GetModule(module->moduleId);
        return definition ? definition->cost.time : 0;
    }
    if (const auto& create = project.buildingCreateProject) {
        const Shared<BuildingDefinition> definition = buildings.GetBuilding(create->buildingType);
        // A new building takes the time of its first level, the same entry from which
        // CreateBuilding takes the cost.
        return definition && !definition->levels.empty() ? definition->levels.front().upgradeCost.time : 0;
    }
    return 0;
}

/// Once nothing more is needed, the work itself begins, and runs the time it was quoted.
void StartWorkIfFunded(const World& world, const Corporation& corporation, CorporationProject& project) {
    // An empty cost is covered from the start, which is how a free project gets going without a
    // donation.
    if (project.items.Contains(project.cost)) {
        // The clock is read once, so that start and end lie exactly the quoted time apart. It runs
        // from the last donation needed, not from the day the project was opened.
        const DateTime now = DateTime::UtcNow();
        project.production = {now, now.AddSeconds(QuotedSeconds(world, corporation, project))};
    }
}

/// A project that costs nothing is under way at once. `define` says what the project does.
void StartProject(Request& request, Corporation& corporation, const Cost& cost,
                  const std::function<void(CorporationProject&)>& define) {
    // Adding to the list may move the projects already in it, so a reference taken earlier to one
    // of them must not be used afterwards.
    CorporationProject& project = corporation.projects.emplace_back(CorporationProject{
        ._id = RegionBuilding::GenerateId(),
        .dateAdded = DateTime::UtcNow(),
        .type = CorporationProject::ProjectType::BuildingUpgrade,
        .owner = request.account.Id(),
        .cost = cost.items,
    });
    // Must run before the work is started: QuotedSeconds reads what is filled in here, and would
    // quote 0 for a project that does not yet say what it builds.
    define(project);
    StartWorkIfFunded(request.world, corporation, project);
}

/// Takes from the station only what the project still needs.
void Donate(Request& request) {
    const World::CodexInUse lent(request.world);
    Corporation& corporation = OwnCorporation(request);
    CorporationProject& project = NamedProject(request, corporation);
    const auto donation = request.message.Required<Inventory>("donate");
    Require(project.CurrentState() == CorporationProject::State::Funding, "{T:Error_ProjectFunded}");
    for (const auto& [itemId, amount] : donation) {
        // A negative amount would pass through the minimum below and take items out of the
        // project.
        RequireValid(amount >= 0);
    }
    Inventory taken;
    const Inventory required = project.Required();
    for (const auto& [itemId, amount] : donation) {
        // Takes the smaller of what is offered and what is missing, and nothing of an item that is
        // not needed. With 300 ore missing and 500 offered, 300 is taken.
        taken.Inc(itemId, std::min(amount, std::max(0, required.CountOf(itemId))));
    }
    // The whole offer is charged first, so the player must hold all of it, and the surplus goes
    // back in the next step: of 500 ore offered, 200 return. They are put straight into the
    // inventory, because Grant would report them in the reply as items gained.
    Pay(request, donation);
    request.account.station.inventory = request.account.station.inventory + (donation - taken);
    project.items = project.items + taken;
    StartWorkIfFunded(request.world, corporation, project);
    AddStationAndCorporation(request);
}

std::vector<std::string>& ModulesOfKind(RegionBuilding& building, ItemType type) {
    switch (type) {
    case ItemType::BuildingWeapon:
        return building.weapons;
    case ItemType::BuildingTurret:
        return building.turrets;
    // Types other than weapons and turrets count as fittings, the same split that InstallModule
    // uses for its limits.
    default:
        return building.fittings;
    }
}

void CompleteProject(Request& request) {
    const World::CodexInUse lent(request.world);
    Corporation& corporation = OwnCorporation(request);
    // A copy, because the erase near the end compares with this id while it moves the elements of
    // the list.
    const CorporationProject project = NamedProject(request, corporation);
    Require(project.CurrentState() == CorporationProject::State::Completed, "{T:Error_ProjectUnfinished}");
    std::string place;
    // The name for the feed is looked up before anything changes, so a project whose building is
    // gone is refused here. For a new building it is the name of the parent.
    if (const auto& level = project.buildingLevelProject) {
        place = Found(corporation.GetRegionBuilding(level->buildingId))->name;
    } else if (const auto& module = project.buildingModuleProject) {
        place = Found(corporation.GetRegionBuilding(module->buildingId))->name;
    } else if (const auto& create = project.buildingCreateProject) {
        place = Found(corporation.GetRegionBuilding(create->parentBuildingId))->name;
    }
    if (const auto& level = project.buildingLevelProject) {
        Found(corporation.GetRegionBuilding(level->buildingId));
        // The level is set to the one ordered rather than counted up.
        std::ranges::find(corporation.buildings, level->buildingId, &RegionBuilding::_id)->level = level->level;
    } else if (const auto& module = project.buildingModuleProject) {
        Found(corporation.GetRegionBuilding(module->buildingId));
        RegionBuilding& building = *std::ranges::find(corporation.buildings, module->buildingId, &RegionBuilding::_id);
        std::vector<std::string>& slots =
            ModulesOfKind(building, CodexDefinition::GetItemDefinition(module->moduleId)->type);
        // The list grows just far enough to hold the slot, and never shrinks. Slot 2 on an empty
        // list makes three entries, the first two of them empty. A module already in the slot is
        // replaced.
        slots.resize(std::max(slots.size(), static_cast<std::size_t>(module->slot) + 1));
        slots[static_cast<std::size_t>(module->slot)] = module->moduleId;
    } else if (const auto& create = project.buildingCreateProject) {
        // A copy again: adding to the buildings may move them, and the parent with them, while its
        // values are still being read. A parent at (100, 50) puts the new building at (128, 34).
        const RegionBuilding parent = *Found(corporation.GetRegionBuilding(create->parentBuildingId));
        corporation.buildings.push_back({
            .parent_id = parent._id,
            .type = create->buildingType,
            .regionId = parent.regionId,
            .position = parent.position + AuxOffset,
            .name = parent.name,
            .corporationId = corporation._id,
        });
    }
    // The project leaves the list only after its change has been made, so a refusal above keeps
    // it.
    std::erase_if(corporation.projects, [&](const CorporationProject& held) { return held._id == project._id; });
    Announce(request, {corporation._id}, Said("Feed_ProjectCompleted", {request.account.Id(), place}), "ore");
    AddStationAndCorporation(request);
}

void CreateBuilding(Request& request) {
    const World::CodexInUse lent(request.world);
    Corporation& corporation = OwnCorporation(request);
    // The reference stays good through StartProject, which adds to the projects and not to the
    // buildings.
    const RegionBuilding& parent = OwnBuilding(request, corporation, "parentBuildingId");
    const auto type = request.message.Required<BuildingType>("buildingType");
    const Shared<BuildingDefinition> definition = request.world.codex->buildings->GetBuilding(type);
    // The check for levels guards the front() that follows.
    RequireValid(parent.IsParent() && definition && definition->IsAuxBuilding() && !definition->levels.empty());
    StartProject(request, corporation, definition->levels.front().upgradeCost, [&](CorporationProject& project) {
        // Replaces the type that StartProject gives by default.
        project.type = CorporationProject::ProjectType::BuildingConstruct;
        project.buildingCreateProject = RegionBuildingCreateProject{parent._id, type};
    });
    Announce(request, {corporation._id}, Said("Feed_BuildingBegun", {request.account.Id(), parent.name}), "ore");
    AddStationAndCorporation(request);
}

void DestroyBuilding(Request& request) {
    Corporation& corporation = OwnCorporation(request);
    // A copy, since the building is erased below and its id and name are still needed afterwards.
    const RegionBuilding building = OwnBuilding(request, corporation, "buildingId");
    Require(request.account.station.corporation->rank == MemberRank::Owner, "{T:Error_OwnerDemolishes}");
    RequireValid(!building.IsParent());
    std::erase_if(corporation.buildings, [&](const RegionBuilding& held) { return held._id == building._id; });
    // Its projects go as well, or they would be left pointing to a building that no longer exists.
    std::erase_if(corporation.projects, [&](const CorporationProject& held) { return held.Concerns(building._id); });
    Announce(request, {corporation._id}, Said("Feed_BuildingTornDown", {request.account.Id(), building.name}), "ore");
    AddStationAndCorporation(request);
}

void UpgradeBuilding(Request& request) {
    const World::CodexInUse lent(request.world);
    Corporation& corporation = OwnCorporation(request);
    const RegionBuilding& building = OwnBuilding(request, corporation, "buildingId");
    RequireValid(building.IsKnown());
    // No cost means that there is no further level.
    const std::optional<Cost> cost = building.UpgradeCost();
    Require(cost.has_value(), "{T:Error_BuildingTopLevel}");
    RequireIdle(corporation, building);
    StartProject(request, corporation, *cost, [&](CorporationProject& project) {
        // Stores the level to reach: a building at level 3 gets a project for level 4.
        project.buildingLevelProject = RegionBuildingLevelProject{building._id, building.level + 1};
    });
    Announce(request, {corporation._id}, Said("Feed_UpgradeStarted", {request.account.Id(), building.name}), "ore");
    AddStationAndCorporation(request);
}

void InstallModule(Request& request) {
    const World::CodexInUse lent(request.world);
    Corporation& corporation = OwnCorporation(request);
    RegionBuilding& building = OwnBuilding(request, corporation, "buildingId");
    const auto moduleId = request.message.Required<std::string>("moduleId");
    // The field is called a level, but it holds the number of the slot.
    const int slot = request.message.Required<int>("moduleLevel");
    // The building must be known before its definition is read, so the order of the two conditions
    // matters.
    RequireValid(building.IsKnown() &&
                 std::ranges::find(building.Definition()->modules, moduleId) != building.Definition()->modules.end());
    const Shared<BuildingModuleDefinition> module = Found(request.world.codex->buildings->GetModule(moduleId));
    const ItemType type = CodexDefinition::GetItemDefinition(moduleId)->type;
    const int open = type == ItemType::BuildingWeapon   ? building.MaxWeapons()
                     : type == ItemType::BuildingTurret ? building.MaxTurrets()
                                                        : building.MaxFittings();
    // Slots count from 0, so three open slots are 0 to 2. CompleteProject uses the number as an
    // index without a check of its own, and relies on this one.
    RequireValid(slot >= 0 && slot < open);
    RequireIdle(corporation, building);
    StartProject(request, corporation, module->cost, [&](CorporationProject& project) {
        project.buildingModuleProject = RegionBuildingModuleProject{building._id, moduleId, slot};
    });
    Announce(request, {corporation._id}, Said("Feed_ModuleBegun", {request.account.Id(), building.name}), "ore");
    AddStationAndCorporation(request);
}

} // namespace

void AddOutpostHandlers(GameServer& server) {
    server.On(Opcode::CorporationDonate, Donate);
    server.On(Opcode::CorporationCompleteProject, CompleteProject);
    server.On(Opcode::CreateBuilding, CreateBuilding);
    server.On(Opcode::DestroyBuilding, DestroyBuilding);
    server.On(Opcode::UpgradeBuildingLevel, UpgradeBuilding);
    server.On(Opcode::InstallBuildingModule, InstallModule);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
