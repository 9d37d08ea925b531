#include "sandbox/world/DemoContent.h"

#include "model/Exp.h"

#include <array>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

using enum ShipEffect;

void AddFleet(Account& account, const char* name, int level, std::vector<Ship> ships) {
    auto& fleets = account.station.fleetBay.fleets;
    int slot = 0;
    for (Ship& ship : ships) {
        ship.fleet = static_cast<int>(fleets.size());
        ship.fleetIndex = slot++;
        account.AddShip(std::move(ship));
    }
    fleets.push_back(MakeShared<FleetInfo>(FleetInfo{.name = name, .exp = Exp::FleetLevelToExp(level) + 700 * level}));
}

void AddVeteranShips(Account& account) {
    AddFleet(account, "Vanguard", 24,
             {
                 {.hull = "hyperion3",
                  .name = "Long Patience",
                  .hardpoints = {"particlem2e", "pulseraym2r", "railgunm3r", "swarmm1l", "shieldm3r", "armorm3e",
                                 "egeneratorm2u"},
                  .rigging = ShipRigging{"rigbndar", 82},
                  .cells = {{"celbaru", 31}},
                  .subsystem = Subsystem{SubsystemId::Battleship_Bastion_Excellent,
                                         {{{ShieldBoostPercent, 9}, {ResistAllPercent, 4}}}}},
                 {.hull = "hammerhead4",
                  .name = "Second Wind",
                  .hardpoints = {"missilem3r", "missilem3r", "flackm2u", "rocketpodm2r", "armorm2r", "shieldm2u"},
                  .rigging = ShipRigging{"rigdedau", 64},
                  .cells = {{"celdedar", 40}, {"celdarc", 12}},
                  .subsystem = Subsystem{SubsystemId::Destroyer_HopDrive_Good, {{{BattleSpeedBoostPercent, 6}}}}},
                 {.hull = "protector2",
                  .name = "Good Hope",
                  .hardpoints = {"repairraym2r", "repairraym1u", "pulsecannonm2u", "shieldm2r"}},
             });
    AddFleet(account, "Outriders", 13,
             {
                 {.hull = "predator4",
                  .name = "Magpie",
                  .repair = 45,
                  .hardpoints = {"vulcancannonm2r", "vulcancannonm2u", "gaussm1u", "aftm1r"}},
                 {.hull = "corsair3",
                  .name = "Jackdaw",
                  .repair = 100,
                  .hardpoints = {"pulsecannonm2u", "missilem1r", "armorm1u"}},
                 {.hull = "enkar2",
                  .name = "Ember",
                  .repair = 20,
                  .hardpoints = {"pulseraym1r", "pulseraym1u", "pulsecannonm2c", "shieldm1r"}},
             });
    AddFleet(
        account, "Prospectors", 7,
        {
            {.hull = "plank2", .name = "Dust Devil", .hardpoints = {"pulsecannonm1u", "armorm1c"}},
            {.hull = "arbiter2", .name = "First Light", .hardpoints = {"vulcancannonm1c", "missilem1u", "shieldm1c"}},
        });
    account.station.fleetBay.fleets.back()->primarySlot = FleetSlot{"fsresaddr", HoursAgo(0.5)};
    AddFleet(account, "Reserve", 0, {});

    account.AddShip(
        {.hull = "goliath", .name = "Old Faithful", .hardpoints = {"railgunm1u", "missilem2c", "armorm2u"}});
    account.AddShip({.hull = "catapult", .name = "Long Shot", .hardpoints = {"javm1u"}});
    account.AddShip({.hull = "spirit", .name = "Wisp"});
}

/// Whether the station has the research that the workshop asks before it makes the item. Items that no recipe makes
/// are not worked out so simply, and count as out of reach.
bool IsCraftable(const Station& station, const CodexDefinition& codex, const std::string& itemId) {
    const std::string commonId = codex.items.At(itemId)->CommonID();
    return std::ranges::any_of(codex.craftingDefinitions, [&](const Shared<CraftingDefinition>& recipe) {
        return codex.items.At(recipe->_id)->CommonID() == commonId &&
               station.research.HasUnlocked(recipe->requirement.value_or(Requirements()).research);
    });
}

/// The weapons or fittings of the first qualities that the station could have made.
std::vector<std::string> ReachableHardpoints(const Station& station, const CodexDefinition& codex, ItemType type) {
    std::vector<std::string> ids;
    for (const auto& [id, hardpoint] : codex.hardpointDefinitions) {
        const ItemDefinition& item = *codex.items.At(id);
        if (item.type == type && item.quality <= ItemQuality::Excellent && IsCraftable(station, codex, id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

/// A corvette in the hangar whose weapons and fitting use one CPU point less than the hull has, with one fitting slot
/// left free.
Ship ShipUnderCpuLimit(const Station& station, const CodexDefinition& codex) {
    Ship ship{.hull = "predator3", .name = "Tightrope"};
    struct Hardpoint {
        std::string id;
        int cpu;
    };
    std::vector<Hardpoint> weapons;
    std::vector<Hardpoint> fittings;
    for (const ItemType type : {ItemType::Weapon, ItemType::Fitting}) {
        for (const std::string& id : ReachableHardpoints(station, codex, type)) {
            (type == ItemType::Weapon ? weapons : fittings).push_back({id, codex.hardpointDefinitions.At(id)->cpu});
        }
    }
    const int wanted = ship.MaxCpu() - 1;
    for (const auto& first : weapons) {
        for (const auto& second : weapons) {
            for (const auto& fitting : fittings) {
                if (first.cpu + second.cpu + fitting.cpu == wanted) {
                    ship.hardpoints = {first.id, second.id, fitting.id};
                    return ship;
                }
            }
        }
    }
    throw std::logic_error("No equipment comes to the CPU of " + ship.hull);
}

Inventory VeteranStock(const CodexDefinition& codex) {
    Inventory stock{
        {"credits", 2450},      {"ore", 486'200},       {"pyrite", 132'750},   {"helium3", 41'380},
        {"oxi", 6120},          {"chips", 18'900},      {"loyalty", 3400},     {"corpcredit", 860},
        {"warcredit", 275},     {"evntcredit", 140},    {"xenocry", 36},       {"xenofrg", 210},
        {"rcoup", 12},          {"cresourcesu", 4},     {"cresourcesr", 2},    {"ctechr", 3},
        {"cbountyrewarde", 1},  {"chullbattleship", 1}, {"rcrate1s", 2},       {"fsexpaddr", 2},
        {"fscpuaddu", 1},       {"fssaladdc", 3},       {"warpkeyc", 2},       {"warpkeyr", 1},
        {"subcu", 1},           {"subbr", 1},           {"pulsecannonm1c", 6}, {"pulsecannonm2r", 2},
        {"vulcancannonm2u", 3}, {"missilem2r", 2},      {"railgunm2e", 1},     {"flackm1u", 4},
        {"gaussm2r", 1},        {"fighterbaym1e", 1},   {"amlm1u", 2},         {"javm2l", 1},
        {"armorm1c", 5},        {"armorm2r", 2},        {"shieldm2u", 3},      {"aftm2u", 1},
        {"powerarmorm1r", 1},   {"rigcaru", 2},         {"rigdarr", 1},        {"rigbare", 1},
        {"celcidau", 3},        {"celdreu", 2},         {"celbndar", 2},       {"celbxx", 1},
    };
    // Parts get scarcer as they get finer, and some research lines have enough for their next level.
    for (const auto& [id, item] : codex.items) {
        if (item->type == ItemType::Crafting && stock.CountOf(id) == 0) {
            stock.Inc(id, 120 / (1 + 3 * ToUnderlying(item->quality) * ToUnderlying(item->quality)));
        } else if (item->type == ItemType::Research) {
            stock.Inc(id, 3 + static_cast<int>(stock.size()) * 7 % 29);
        }
    }
    return stock;
}

ProductionQueues VeteranJobs() {
    const auto job = [](double startMinutes, double endMinutes) {
        return Production{DateTime::UtcNow().AddMinutes(startMinutes), DateTime::UtcNow().AddMinutes(endMinutes)};
    };
    return {
        .research = ResearchProduction{job(-6, 9), ResearchDefinition::Gauss},
        .crafting = CraftingProduction{job(-12, -2), "railgunm2r"},
        .droneS = DroneProduction{job(-20, -15), DroneMissionType::AsteroidBeltOre},
        .droneM = DroneProduction{job(-3, 7), DroneMissionType::DestroyedShipCores},
    };
}

/// Names that no veteran's fleet bears, so that a resident met in a region or a duel is plainly someone else.
constexpr std::array<const char*, 12> ResidentFleetNames{"Nightjar", "Bulwark",    "Ember Wing",  "Long Watch",
                                                         "Saltire",  "Hammerfall", "Quiet Tide",  "Lodestar",
                                                         "Red Kite", "Anchorage",  "Stormpetrel", "Cinder"};
constexpr std::array<const char*, 16> ResidentShipNames{
    "Resolute",    "Fair Wind", "Tern",    "Iron Lark", "Vesper",     "Halcyon", "Brass Gull", "Nomad",
    "Sparrowhawk", "Ardent",    "Lantern", "Morrow",    "Kingfisher", "Cobalt",  "Bellwether", "Drumlin"};

/// A fighting hull that the station's yard and research let it build.
std::string ReachableHull(const Station& station, const CodexDefinition& codex, Random& random) {
    std::vector<std::string> hulls;
    const auto consider = [&](const std::string& hull, const std::optional<Requirements>& requirement) {
        const ShipCategory category = codex.shipDefinitions.At(hull)->category;
        if (category <= ShipCategory::Battleship && station.HasUnlocked(requirement)) {
            hulls.push_back(hull);
        }
    };
    for (const auto& purchase : codex.shipPurchaseDefinitions) {
        consider(purchase->_id, purchase->requirement);
    }
    for (const auto& upgrade : codex.shipUpgradeDefinitions) {
        consider(upgrade->newHull, upgrade->requirement);
    }
    return random.Pick(hulls);
}

/// A ship fitted from what the station could have made, weapons first, within the hull's CPU.
Ship ResidentShip(const Station& station, const CodexDefinition& codex, Random& random, const char* name) {
    Ship ship{.hull = ReachableHull(station, codex, random), .name = name};
    const ShipDefinition& hull = *codex.shipDefinitions.At(ship.hull);
    int cpuLeft = hull.cpu;
    for (const auto& [type, slots] :
         {std::pair{ItemType::Weapon, hull.weaponHardpoints}, std::pair{ItemType::Fitting, hull.fittingHardpoints}}) {
        std::vector<std::string> candidates = ReachableHardpoints(station, codex, type);
        for (int slot = 0; slot < slots; ++slot) {
            std::erase_if(candidates,
                          [&](const std::string& id) { return codex.hardpointDefinitions.At(id)->cpu > cpuLeft; });
            if (candidates.empty()) {
                break;
            }
            const std::string id = random.Pick(candidates);
            cpuLeft -= codex.hardpointDefinitions.At(id)->cpu;
            ship.hardpoints.push_back(id);
        }
    }
    return ship;
}

} // namespace

void EquipNewPlayer(Account& account) {
    Station& station = account.station;
    station.dateAdded = DateTime::UtcNow();
    station.modules = {{ModuleType::ControlCenter, 0}, {ModuleType::ShipYard, 0}};
    station.inventory = {{"credits", 100}, {"ore", 5000}, {"pyrite", 1200}, {"pulsecannonm1c", 3},
                         {"armorm1c", 2},  {"uwcc", 2},   {"ufcc", 2}};
    station.dailyMissions = {.dropDay = Today(), .goalDay = Today()};
    // The corvettes that the security faction hands a new commander. The destroyer that follows the first mission
    // takes the fleet's third place. The player has not named the fleet yet.
    AddFleet(account, "", 0,
             {{.hull = "corsair", .name = "Wasp", .hardpoints = {"pulsecannonm1c"}},
              {.hull = "predator", .name = "Hornet", .hardpoints = {"pulsecannonm1c"}}});
}

void EquipVeteran(Account& account, const CodexDefinition& codex) {
    Station& station = account.station;
    station.dateAdded = DateTime::UtcNow().AddDays(-214);
    station.score = 7420;
    station.fleetBounty = 350;
    station.modules = {{ModuleType::ControlCenter, 7},
                       {ModuleType::ShipYard, 6},
                       {ModuleType::WorkShop, 6},
                       {ModuleType::ResearchLab, 5},
                       {ModuleType::DroneBay, 7}};
    station.inventory = VeteranStock(codex);
    station.production = VeteranJobs();
    station.droneBay = {.expS = 5400, .expM = 2100, .expL = 650};
    station.missions = {._id = 11};
    station.dailyMissions = {
        .dropDay = Today() + 1, .goalDay = Today(), .goalId = 2, .goalProgress = 12'400, .majorProgress = 4};
    station.research = {{{{"corvettes", 4},
                          {"destroyers", 3},
                          {"battleships", 2},
                          {"flack", 1},
                          {"pray", 2},
                          {"pdef", 0},
                          {"egen", 1},
                          {"gauss", 1},
                          {"repairweapons", 1},
                          {"particle", 1},
                          {"jav", 1},
                          {"swarm", 0},
                          {"powerarmor", 0},
                          {"fighterbays", 0}}}};
    station.achievements = {{{"battles", 2}, {"victories", 2}, {"bounties", 1}, {"mining", 3}, {"daily", 2}}};
    station.skills = {{{SkillType::AllDamage, 4}, {SkillType::Shield, 3}, {SkillType::SectorMiningSkill, 2}}};
    station.stats = {{
        {Stats::TotalBattles, 412},
        {Stats::BattlesWon, 331},
        {Stats::BattlesLost, 81},
        {Stats::HighestBattleScore, 1860},
        {Stats::BountysComplete, 38},
        {Stats::BountysFailed, 5},
        {Stats::BountyHighest, 14},
        {Stats::TotalOre, 4'820'000},
        {Stats::TotalOreMined, 2'140'000},
        {Stats::TotalPyriteMined, 610'000},
        {Stats::TotalHelium3Mined, 188'000},
        {Stats::TotalItemsSalvaged, 19},
        {Stats::DailyMissionsCollectedDailyDrops, 142},
        {Stats::DailyMissionsCollectedDailyGoals, 96},
        {Stats::DailyMissionsCollectedMajorRewards, 13},
        {Stats::ItemsCollectedCommon, 640},
        {Stats::ItemsCollectedGood, 215},
        {Stats::ItemsCollectedExcellent, 74},
        {Stats::ItemsCollectedMasterpiece, 16},
        {Stats::ItemsCollectedLegendary, 3},
        {Stats::HangerMaxStrength, 27},
        {Stats::CorpDonatedOre, 380'000},
    }};
    station.subsystems = {
        {SubsystemId::Corvette_ECM_Good, {{{DamageBoostPercent, 4}, {SectorSpeed, 7}}}},
        {SubsystemId::Corvette_ECM_Good, {{{ShieldBoostPercent, 6}, {RangeBoostPercent, 3}}}},
        {SubsystemId::Destroyer_Stealth_Excellent, {{{CriticalBattleships, 8}, {HealthBoostPercent, 7}}}},
        {SubsystemId::Battleship_TargetRelay_Masterpiece,
         {{{RangeBoostPercent, 9}, {DamageBoostPercent, 7}, {ResistAllPercent, 5}}}},
        {SubsystemId::Destroyer_Utility_Vamp_Unique, {{{BoostRepairPercent, 15}, {DamageBoostEnergyPercent, 12}}}},
    };
    AddVeteranShips(account);
    account.AddShip(ShipUnderCpuLimit(station, codex));
    account.eventScore = 3150;
}

void EquipResident(Account& account, const CodexDefinition& codex, int score, Random& random) {
    EquipVeteran(account, codex);
    Station& station = account.station;
    station.score = score;
    station.fleetBounty = std::clamp(score / 40 * 5, codex.FleetBountyMin, codex.FleetBountyMax);

    // The control centre sets the ceiling that every other module stays under.
    const int control = random.Range(6, 10);
    for (StationModule& module : station.modules) {
        module.level = module.type == ModuleType::ControlCenter
                           ? control
                           : std::clamp(module.level + random.Range(-1, 2), 0, control);
    }
    // Research only goes further than the veteran's, so the stock stays within it. The last level of a line is left
    // for the job in the lab.
    for (const auto& line : codex.researchDefinitions) {
        const int last = static_cast<int>(line->levels.size()) - 2;
        const int level = station.research.GetLevel(line->_id);
        if (random.Chance(0.4f) && level < last) {
            station.research.Set(line->_id, level + 1);
        }
    }
    for (auto& [id, level] : station.achievements) {
        level = random.Range(0, 5);
    }
    for (auto& [name, value] : station.stats) {
        value = static_cast<std::int64_t>(static_cast<double>(value) * score / 7000 * random.Range(0.15f, 2.5f));
    }

    station.fleetBay = {};
    const int fleets = random.Range(2, 4);
    const int firstName = random.Range(0, static_cast<int>(ResidentFleetNames.size()));
    for (int fleet = 0; fleet < fleets; ++fleet) {
        std::vector<Ship> ships;
        for (int count = random.Range(1, 4); count > 0; --count) {
            ships.push_back(ResidentShip(station, codex, random, random.Pick(ResidentShipNames)));
        }
        AddFleet(account, ResidentFleetNames[static_cast<std::size_t>(firstName + fleet) % ResidentFleetNames.size()],
                 random.Range(3, 25), std::move(ships));
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
