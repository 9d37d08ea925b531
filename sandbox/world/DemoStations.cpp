#include "sandbox/world/DemoContent.h"

#include "model/Exp.h"
#include "model/codex/FleetSlotDefinition.h"
#include "model/codex/ItemIds.h"
#include "sandbox/world/CodexDraft.h"

#include <array>
#include <numeric>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

using enum ShipEffect;

void AddFleet(Account& account, const char* name, int level, std::vector<Ship> ships, int expPerLevel = 700) {
    auto& fleets = account.station.fleetBay.fleets;
    int slot = 0;
    for (Ship& ship : ships) {
        ship.fleet = static_cast<int>(fleets.size());
        ship.fleetIndex = slot++;
        account.AddShip(std::move(ship));
    }
    fleets.push_back(
        MakeShared<FleetInfo>(FleetInfo{.name = name, .exp = Exp::FleetLevelToExp(level) + expPerLevel * level}));
}

/// What a veteran calls their fleets, by the fleet's place, and their ships. Residents name theirs from other lists.
constexpr std::array<std::array<const char*, 6>, 4> VeteranFleetNames{{
    {"Vanguard", "Spearhead", "Bastion", "Longbow", "Iron Choir", "Aegis"},
    {"Outriders", "Skirmishers", "Wayfarers", "Harriers", "Pathfinders", "Lancers"},
    {"Prospectors", "Seam Cutters", "Haulers", "Ore Runners", "Delvers", "Quarrymen"},
    {"Reserve", "Second Line", "Spare Hands", "Mothballs", "Rearguard", "Standby"},
}};
/// Enough that two veterans registered one after the other name none of their ships alike, with a new player between.
constexpr std::array<const char*, 48> VeteranShipNames{
    "Long Patience", "Second Wind",  "Good Hope",    "Magpie",      "Jackdaw",      "Ember",       "Dust Devil",
    "First Light",   "Old Faithful", "Long Shot",    "Wisp",        "Tightrope",    "Steadfast",   "Harbinger",
    "Far Horizon",   "Greyhound",    "Petrel",       "Starling",    "Merlin",       "Osprey",      "Cormorant",
    "Northern Star", "Undaunted",    "Pilgrim",      "Wayfinder",   "Hearthstone",  "Silver Fern", "Daybreak",
    "Ironwood",      "Blue Heron",   "Slow Thunder", "Gadfly",      "Windlass",     "Saltpeter",   "Tallow",
    "Quiet Harbour", "Fenwick",      "Lodeline",     "Copper Moth", "Evensong",     "Brightwater", "Lamplighter",
    "Tinderbox",     "Marchwind",    "Stonechat",    "Hollow Oak",  "Fair Warning", "Wayward Son"};
/// How many ships a veteran's yard names at most: three fleets of three, a reserve of two, four in the hangar.
constexpr std::size_t VeteranShipCount = 15;

/// The pool in an order of the player's own, so that each name is taken once.
template <class Names>
std::vector<const char*> Drawn(const Names& pool, Random& random) {
    std::vector<const char*> names(pool.begin(), pool.end());
    for (int last = static_cast<int>(names.size()) - 1; last > 0; --last) {
        std::swap(names[static_cast<std::size_t>(last)], names[static_cast<std::size_t>(random.Range(0, last + 1))]);
    }
    return names;
}

std::string TakeName(std::vector<const char*>& names) {
    const char* next = names.back();
    names.pop_back();
    return next;
}

/// A hull of the class at one of the marks from `lowest` to `highest`, from the families that the station's yard and
/// research let it build, at random.
std::string VeteranHull(const Station& station, const CodexDefinition& codex, ShipCategory category, int lowest,
                        int highest, Random& random) {
    std::vector<std::string> hulls;
    const auto consider = [&](const std::string& hull, const std::optional<Requirements>& requirement) {
        const ShipDefinition& definition = *codex.shipDefinitions.At(hull);
        // Hulls that no upgrade carries on are captured or one of a kind, and no yard turns them out.
        const bool ofAFamily = std::ranges::any_of(codex.shipUpgradeDefinitions, [&](const auto& upgrade) {
            return upgrade->oldHull == hull || upgrade->newHull == hull;
        });
        if (definition.category == category && definition.mark >= lowest && definition.mark <= highest && ofAFamily &&
            station.HasUnlocked(requirement)) {
            hulls.push_back(hull);
        }
    };
    for (const auto& purchase : codex.shipPurchaseDefinitions) {
        consider(purchase->_id, purchase->requirement);
    }
    for (const auto& upgrade : codex.shipUpgradeDefinitions) {
        consider(upgrade->newHull, upgrade->requirement);
    }
    if (hulls.empty()) {
        throw std::logic_error("The station reaches no hull of class " + EnumName(category));
    }
    return random.Pick(hulls);
}

/// The ship on the hull that it was given, with as much of its equipment as the hull's slots and CPU take, in the
/// order listed.
Ship FittedToItsHull(Ship ship, const CodexDefinition& codex) {
    const ShipDefinition& hull = *codex.shipDefinitions.At(ship.hull);
    std::vector<std::string> wanted = std::move(ship.hardpoints);
    ship.hardpoints.clear();
    int weapons = hull.weaponHardpoints;
    int fittings = hull.fittingHardpoints;
    for (std::string& id : wanted) {
        int& slots = codex.items.At(id)->type == ItemType::Weapon ? weapons : fittings;
        ship.hardpoints.push_back(std::move(id));
        if (slots == 0 || ship.CurrentCpu() > ship.MaxCpu()) {
            ship.hardpoints.pop_back();
        } else {
            --slots;
        }
    }
    if (ship.cells.size() > static_cast<std::size_t>(hull.cellHardpoints)) {
        ship.cells.resize(static_cast<std::size_t>(hull.cellHardpoints));
    }
    if (!hull.hasRigging) {
        ship.rigging.reset();
    }
    return ship;
}

/// How badly a ship of a veteran's fleet is damaged, as the fleet card tells it apart: whole, scratched, damaged, or in
/// the red.
enum class Wear { Whole, Scratched, Damaged, Red };

/// The damage of each ship of a fleet, by its place; a fleet of fewer has its last slots empty.
using FleetWear = std::vector<Wear>;

/// The fleets' states that a veteran's yard may be in, fleet by fleet. Each veteran's is drawn from these apart from
/// those of the players before them. The first fleet fights the most and is patched up in between; the second came out
/// of its latest battle with a ship to repair; the third is often a ship short.
const std::array<std::vector<FleetWear>, 3> FleetWears{{
    {{Wear::Whole, Wear::Whole, Wear::Whole},
     {Wear::Scratched, Wear::Whole, Wear::Whole},
     {Wear::Whole, Wear::Scratched, Wear::Whole},
     {Wear::Whole, Wear::Whole, Wear::Scratched},
     {Wear::Scratched, Wear::Scratched, Wear::Whole},
     {Wear::Damaged, Wear::Whole, Wear::Whole},
     {Wear::Whole, Wear::Damaged, Wear::Scratched}},
    {{Wear::Damaged, Wear::Red, Wear::Scratched},
     {Wear::Scratched, Wear::Damaged, Wear::Red},
     {Wear::Red, Wear::Damaged, Wear::Damaged},
     {Wear::Damaged, Wear::Damaged, Wear::Scratched},
     {Wear::Scratched, Wear::Red, Wear::Whole},
     {Wear::Whole, Wear::Damaged, Wear::Damaged},
     {Wear::Damaged, Wear::Scratched, Wear::Damaged},
     {Wear::Red, Wear::Scratched, Wear::Whole},
     {Wear::Scratched, Wear::Scratched, Wear::Damaged}},
    {{Wear::Whole, Wear::Whole},
     {Wear::Whole, Wear::Scratched},
     {Wear::Scratched, Wear::Whole},
     {Wear::Damaged, Wear::Whole},
     {Wear::Whole, Wear::Whole, Wear::Whole},
     {Wear::Scratched, Wear::Whole, Wear::Damaged},
     {Wear::Whole, Wear::Damaged, Wear::Whole}},
}};

/// A ship's damage in that state, in points of 100.
int DamageOf(Wear wear, Random& random) {
    switch (wear) {
    case Wear::Whole:
        return 0;
    case Wear::Scratched:
        return random.Range(4, 25);
    case Wear::Damaged:
        return random.Range(25, 70);
    case Wear::Red:
        return random.Range(76, 96);
    }
    return 0;
}

/// The fleets that may carry a boost, and the boosts that the shop sells for them.
constexpr std::size_t BoostedFleets = 3;
constexpr std::array<const char*, 5> FleetBoosts{"fsresadd", "fsexpadd", "fscpuadd", "fstecadd", "fssaladd"};

/// What a veteran keeps in their fourth fleet: nothing yet, or a ship or two that they fly beside the spares.
constexpr std::array<std::size_t, 3> ReserveSizes{0, 1, 2};

/// A ship as a veteran had it built: its class, the marks its hull may be of, and what they fitted to it, in the order
/// that the hull takes it.
struct ShipMake {
    ShipCategory category;
    int lowest;
    int highest;
    std::vector<std::string> hardpoints;
    std::optional<ShipRigging> rigging;
    std::vector<ShipRigging> cells;
    std::optional<Subsystem> subsystem;
};

/// A fleet as a veteran put it together, and the levels it may have come to.
struct FleetMake {
    int lowestLevel;
    int highestLevel;
    std::vector<ShipMake> ships;
};

/// The ways a veteran may have built each fleet, fleet by fleet; each veteran's are drawn apart from those of the
/// players before them. Whatever the make, the first fleet is led by a battleship with rigging, cells and a subsystem,
/// beside a destroyer with its slots full and rigging and cells of its own and a destroyer whose weapons fill their
/// slots and whose one fitting leaves the next slot free, with rigging and a cell to be had. It is always the
/// strongest and most seasoned; the second comes next and the third, which holds a place in a region, last.
const std::array<std::vector<FleetMake>, 3> FleetMakes{{
    {
        {22,
         29,
         {{ShipCategory::Battleship,
           3,
           3,
           {"particlem2e", "pulseraym2r", "railgunm3r", "swarmm1l", "shieldm3r", "armorm3e", "egeneratorm2u",
            "shieldm2u"},
           ShipRigging{"rigbndae", 82},
           {{"celbare", 31}},
           Subsystem{SubsystemId::Battleship_Bastion_Excellent, {{{ShieldBoostPercent, 9}, {ResistAllPercent, 4}}}}},
          {ShipCategory::Destroyer,
           4,
           4,
           {"missilem3r", "missilem3r", "flackm2u", "rocketpodm2r", "armorm3r", "shieldm2u"},
           ShipRigging{"rigdedau", 64},
           {{"celdedar", 40}, {"celdarc", 12}},
           Subsystem{SubsystemId::Destroyer_HopDrive_Good, {{{BattleSpeedBoostPercent, 6}}}}},
          {ShipCategory::Destroyer, 3, 3, {"repairraym2r", "repairraym1u", "pulsecannonm2u", "shieldm2r"}}}},
        {19,
         24,
         {{ShipCategory::Battleship,
           3,
           3,
           {"railgunm2c", "railgunm1u", "gaussm1r", "vulcancannonm2u", "armorm2r"},
           ShipRigging{"rigbidac", 70},
           {{"celbidac", 25}},
           Subsystem{SubsystemId::Battleship_TargetRelay_Good, {{{RangeBoostPercent, 6}, {DamageBoostPercent, 5}}}}},
          {ShipCategory::Destroyer,
           3,
           3,
           {"gaussm1u", "railgunm1r", "vulcancannonm2r", "armorm1u", "shieldm1r", "aftm1c"},
           ShipRigging{"rigdidac", 55},
           {{"celdidar", 33}},
           Subsystem{SubsystemId::Destroyer_Stealth_Good, {{{CriticalBattleships, 5}}}}},
          {ShipCategory::Destroyer, 2, 2, {"railgunm1r", "vulcancannonm2r", "gaussm1u", "armorm2c"}}}},
        {24,
         30,
         {{ShipCategory::Battleship,
           3,
           3,
           {"javm2e", "javm2e", "javm2r", "rocketpodm3u", "shieldm3e", "shieldm3e", "armorm3l", "egeneratorm2l"},
           ShipRigging{"rigbedal", 76},
           {{"celbedal", 28}},
           Subsystem{SubsystemId::Battleship_Bastion_Good, {{{HealthBoostPercent, 6}, {ResistAllPercent, 3}}}}},
          {ShipCategory::Destroyer,
           4,
           4,
           {"javm2u", "javm2r", "missilem3e", "flackm2e", "shieldm3r", "armorm2e", "armorm1r"},
           ShipRigging{"rigdedal", 68},
           {{"celdedal", 30}, {"celdrel", 20}},
           Subsystem{SubsystemId::Destroyer_HopDrive_Excellent, {{{BattleSpeedBoostPercent, 8}}}}},
          {ShipCategory::Destroyer, 3, 3, {"javm1r", "flackm2r", "missilem2r", "armorm2u"}}}},
        {20,
         26,
         {{ShipCategory::Battleship,
           3,
           3,
           {"particlem2e", "particlem2e", "pulseraym3e", "pulseraym3r", "egeneratorm2e", "shieldm3r", "armorm2r",
            "armorm3r"},
           ShipRigging{"rigbndal", 90},
           {{"celbndal", 35}},
           Subsystem{SubsystemId::Battleship_TargetRelay_Excellent,
                     {{{DamageBoostEnergyPercent, 7}, {RangeBoostPercent, 4}}}}},
          {ShipCategory::Destroyer,
           4,
           4,
           {"pulseraym3r", "pulseraym2u", "particlem1r", "particlem2r", "egeneratorm1r", "shieldm2r", "armorm1e"},
           ShipRigging{"rigdndae", 60},
           {{"celdndae", 26}, {"celdare", 15}},
           Subsystem{SubsystemId::Destroyer_Utility_Good, {{{ShieldBoostPercent, 5}}}}},
          {ShipCategory::Destroyer, 3, 3, {"pulseraym2u", "pulsecannonm3r", "repairraym1r", "shieldm1e"}}}},
        {21,
         28,
         {{ShipCategory::Battleship,
           3,
           3,
           {"repairraym2u", "railgunm2r", "flackm1e", "pulsecannonm2r", "armorm3r", "armorm2u", "shieldm2e"},
           ShipRigging{"rigbaru", 85},
           {{"celbreu", 30}},
           Subsystem{SubsystemId::Battleship_Bastion_Masterpiece, {{{ShieldBoostPercent, 11}}}}},
          {ShipCategory::Destroyer,
           3,
           3,
           {"repairraym2u", "repairraym1e", "vulcancannonm3u", "armorm3c", "shieldm3u", "aftm1e"},
           ShipRigging{"rigdaru", 72},
           {{"celdreu", 24}},
           Subsystem{SubsystemId::Destroyer_HopDrive_Good, {{{BattleSpeedBoostPercent, 5}}}}},
          {ShipCategory::Destroyer, 2, 2, {"flackm2u", "missilem1e", "pulsecannonm1r", "shieldm2c"}}}},
    },
    {
        {12,
         17,
         {{ShipCategory::Corvette, 3, 5, {"vulcancannonm2r", "vulcancannonm2u", "gaussm1u", "aftm1r"}},
          {ShipCategory::Corvette, 2, 4, {"pulsecannonm2u", "missilem1r", "armorm1u"}},
          {ShipCategory::Destroyer, 1, 3, {"pulseraym1r", "pulseraym1u", "pulsecannonm2c", "shieldm1r"}}}},
        {10,
         14,
         {{ShipCategory::Destroyer, 2, 4, {"missilem2r", "missilem2u", "rocketpodm1r", "armorm2c"}},
          {ShipCategory::Corvette, 3, 5, {"pulsecannonm3u", "pulsecannonm2r", "shieldm2u"}},
          {ShipCategory::Corvette, 1, 3, {"vulcancannonm1r", "vulcancannonm1u", "aftm1c"}}}},
        {13,
         17,
         {{ShipCategory::Destroyer, 3, 4, {"railgunm2u", "railgunm1r", "gaussm1r", "shieldm2c", "armorm1r"}},
          {ShipCategory::Destroyer, 1, 2, {"pulsecannonm1r", "vulcancannonm2c", "armorm1u"}},
          {ShipCategory::Corvette, 2, 4, {"missilem1u", "missilem1c", "shieldm1u"}}}},
        {11,
         16,
         {{ShipCategory::Corvette, 4, 5, {"pulseraym2r", "pulseraym1r", "flackm1u", "aftm2c", "shieldm1u"}},
          {ShipCategory::Corvette, 3, 4, {"repairraym1r", "pulsecannonm2u", "armorm2c"}},
          {ShipCategory::Corvette, 2, 3, {"vulcancannonm2c", "vulcancannonm1r", "aftm1u"}}}},
        {10,
         15,
         {{ShipCategory::Corvette, 2, 4, {"flackm1r", "missilem2c", "shieldm1e"}},
          {ShipCategory::Destroyer, 2, 3, {"pulsecannonm2r", "pulsecannonm2e", "repairraym1u", "armorm2u"}},
          {ShipCategory::Destroyer, 1, 2, {"rocketpodm1u", "missilem1r", "armorm1r"}}}},
    },
    {
        {6,
         9,
         {{ShipCategory::Corvette, 1, 3, {"pulsecannonm1u", "armorm1c"}},
          {ShipCategory::Destroyer, 1, 3, {"vulcancannonm1c", "missilem1u", "shieldm1c"}},
          {ShipCategory::Corvette, 2, 3, {"pulsecannonm1u", "aftm1r"}}}},
        {4,
         7,
         {{ShipCategory::Destroyer, 1, 2, {"missilem1c", "missilem1r", "armorm1u"}},
          {ShipCategory::Corvette, 1, 2, {"vulcancannonm1u", "shieldm1c"}},
          {ShipCategory::Corvette, 1, 3, {"pulsecannonm1c", "pulsecannonm1u"}}}},
        {5,
         8,
         {{ShipCategory::Corvette, 2, 3, {"vulcancannonm1r", "vulcancannonm1c", "aftm1u"}},
          {ShipCategory::Corvette, 1, 2, {"pulsecannonm1r", "armorm1u"}},
          {ShipCategory::Destroyer, 1, 2, {"rocketpodm1c", "pulsecannonm1c", "shieldm1u"}}}},
        {7,
         9,
         {{ShipCategory::Destroyer, 1, 3, {"pulsecannonm2u", "pulsecannonm1r", "shieldm1r", "armorm1c"}},
          {ShipCategory::Destroyer, 1, 2, {"missilem1u", "vulcancannonm1c"}},
          {ShipCategory::Corvette, 1, 2, {"missilem1c", "aftm1c"}}}},
        {4,
         8,
         {{ShipCategory::Corvette, 1, 3, {"railgunm1c", "armorm1r"}},
          {ShipCategory::Corvette, 2, 3, {"pulsecannonm2c", "missilem1c", "shieldm1u"}},
          {ShipCategory::Destroyer, 1, 3, {"vulcancannonm1u", "vulcancannonm1r", "pulsecannonm1u", "armorm1u"}}}},
    },
}};

/// The hulls a veteran keeps in the hangar beside their fleets, some of them half fitted.
const std::vector<std::vector<ShipMake>> SpareMakes{
    {{ShipCategory::Battleship, 1, 2, {"railgunm1u", "missilem2c", "armorm2u"}},
     {ShipCategory::Destroyer, 1, 2, {"javm1u"}},
     {ShipCategory::Corvette, 1, 2, {}}},
    {{ShipCategory::Destroyer, 1, 2, {"pulsecannonm1c", "shieldm1u"}},
     {ShipCategory::Corvette, 1, 2, {"vulcancannonm1c"}},
     {ShipCategory::Battleship, 1, 2, {}}},
    {{ShipCategory::Corvette, 1, 2, {"missilem1u", "armorm1c"}},
     {ShipCategory::Battleship, 1, 2, {"pulseraym1u", "shieldm2c"}},
     {ShipCategory::Destroyer, 1, 2, {}}},
    {{ShipCategory::Battleship, 1, 2, {"gaussm1c", "flackm1u", "armorm1u", "shieldm1c"}},
     {ShipCategory::Corvette, 1, 2, {}},
     {ShipCategory::Corvette, 1, 2, {"pulsecannonm1u"}}},
    {{ShipCategory::Destroyer, 1, 2, {"missilem1c", "missilem1u"}},
     {ShipCategory::Destroyer, 1, 2, {}},
     {ShipCategory::Battleship, 1, 2, {"railgunm1c"}}},
};

/// What of a veteran's yard is drawn apart from the yards of the players registered before them, so that two in a row
/// share no fleet's name, ship's name, make, damage, boost or reserve.
struct Yard {
    std::array<const char*, 4> fleetNames{};
    /// Taken from the back.
    std::vector<const char*> shipNames;
    std::array<FleetWear, 3> wear;
    std::array<const FleetMake*, 3> makes{};
    const std::vector<ShipMake>* spares = nullptr;
    std::size_t reserve = 0;
    std::size_t boostedFleet = 0;
    const char* boost = nullptr;
};

Yard DrawnYard(const std::vector<std::string>& players) {
    Yard yard;
    for (std::size_t place = 0; place < yard.fleetNames.size(); ++place) {
        const std::string purpose = "name of fleet " + std::to_string(place);
        yard.fleetNames[place] =
            VeteranFleetNames[place].at(ChosenInTurn(purpose, VeteranFleetNames[place].size(), players).back());
    }
    const auto names = SeveralChosenInTurn("ship names", VeteranShipNames.size(), VeteranShipCount, players);
    for (const std::size_t name : names.back()) {
        yard.shipNames.push_back(VeteranShipNames.at(name));
    }
    for (std::size_t fleet = 0; fleet < yard.wear.size(); ++fleet) {
        const std::string purpose = "wear of fleet " + std::to_string(fleet);
        yard.wear[fleet] = FleetWears[fleet].at(ChosenInTurn(purpose, FleetWears[fleet].size(), players).back());
        const std::string make = "make of fleet " + std::to_string(fleet);
        yard.makes[fleet] = &FleetMakes[fleet].at(ChosenInTurn(make, FleetMakes[fleet].size(), players).back());
    }
    yard.spares = &SpareMakes.at(ChosenInTurn("spare hulls", SpareMakes.size(), players).back());
    yard.reserve = ReserveSizes.at(ChosenInTurn("reserve", ReserveSizes.size(), players).back());
    const std::size_t boost = ChosenInTurn("boost", BoostedFleets * FleetBoosts.size(), players).back();
    yard.boostedFleet = boost % BoostedFleets;
    yard.boost = FleetBoosts.at(boost / BoostedFleets);
    return yard;
}

/// The boost fitted some while ago, of one of the first qualities, with part of its time left.
FleetSlot FittedBoost(const char* family, const CodexDefinition& codex, Random& random) {
    const std::string id = ItemIds::Compose(family, CraftedQualities.at(static_cast<std::size_t>(random.Range(0, 3))));
    const auto definition = std::ranges::find_if(
        codex.fleetSlotDefinitions, [&](const Shared<FleetSlotDefinition>& slot) { return slot->_id == id; });
    if (definition == codex.fleetSlotDefinitions.end()) {
        throw std::logic_error("The codex has no fleet boost " + id);
    }
    const double used = (*definition)->duration * random.Range(0.1F, 0.85F);
    return FleetSlot{id, DateTime::UtcNow().AddSeconds(-std::floor(used))};
}

/// Every veteran's yard keeps ships for what the demo's windows show off, each on a hull of its class that the player
/// chose and named: a battleship leading the first fleet with rigging, cells and a subsystem; a destroyer beside it
/// with its slots full and one with slots free; a damaged second fleet; a third fleet holding a place in a region; a
/// reserve and a few spare hulls in the hangar. How each fleet is made and how far it has come, how each was hit,
/// which is boosted and what the reserve holds are the player's own: the first fleet is always the strongest and most
/// seasoned, and the second always has a ship to repair.
void AddVeteranShips(Account& account, const CodexDefinition& codex, Yard& yard, Random& random) {
    using enum ShipCategory;
    const auto name = [&yard] { return TakeName(yard.shipNames); };
    const auto fleetName = [&yard](std::size_t place) { return yard.fleetNames.at(place); };
    const auto& wear = yard.wear;
    const auto hull = [&](ShipCategory category, int lowest, int highest) {
        return VeteranHull(account.station, codex, category, lowest, highest, random);
    };
    Random hits(NameSeed("damage of " + account.Id()));
    // Each fleet as its state has it: its ships damaged as they were hit, and no more of them than it has places for.
    const auto fitted = [&](std::vector<Ship> ships, const FleetWear& hit = {}) {
        if (!hit.empty()) {
            ships.resize(std::min(ships.size(), hit.size()));
        }
        for (std::size_t place = 0; place < ships.size(); ++place) {
            ships[place] = FittedToItsHull(std::move(ships[place]), codex);
            ships[place].repair = place < hit.size() ? DamageOf(hit[place], hits) : 0;
        }
        return ships;
    };
    // Each ship of a make on a hull of its class and marks, named and fitted as the make has it.
    const auto built = [&](const std::vector<ShipMake>& makes) {
        std::vector<Ship> ships;
        for (const ShipMake& make : makes) {
            ships.push_back({.hull = hull(make.category, make.lowest, make.highest),
                             .name = name(),
                             .hardpoints = make.hardpoints,
                             .rigging = make.rigging,
                             .cells = make.cells,
                             .subsystem = make.subsystem});
        }
        return ships;
    };
    const int expPerLevel = random.Range(200, 701);
    for (std::size_t place = 0; place < yard.makes.size(); ++place) {
        const FleetMake& make = *yard.makes.at(place);
        const int level = random.Range(make.lowestLevel, make.highestLevel + 1);
        AddFleet(account, fleetName(place), level, fitted(built(make.ships), wear.at(place)), expPerLevel);
    }
    // The reserve's ships are drawn apart from the rest, so that what it holds leaves the others as they are.
    Random reserve(NameSeed("reserve of " + account.Id()));
    const auto reserveHull = [&](ShipCategory category) {
        return VeteranHull(account.station, codex, category, 1, 2, reserve);
    };
    std::vector<Ship> reserveShips{
        {.hull = reserveHull(Corvette), .name = name(), .hardpoints = {"pulsecannonm1u", "armorm1c"}},
        {.hull = reserveHull(Destroyer), .name = name(), .hardpoints = {"missilem1u", "shieldm1c"}},
    };
    reserveShips.resize(yard.reserve);
    AddFleet(account, fleetName(3), yard.reserve == 0 ? 0 : reserve.Range(1, 4), fitted(std::move(reserveShips)));
    account.station.fleetBay.fleets.at(yard.boostedFleet)->primarySlot = FittedBoost(yard.boost, codex, reserve);

    for (Ship& spare : fitted(built(*yard.spares))) {
        account.AddShip(std::move(spare));
    }
}

/// The items that the station has the research to have the workshop make, by the id that all qualities of an item
/// share. Items that no recipe makes are not worked out so simply, and count as out of reach.
std::set<std::string> CraftableItems(const Station& station, const CodexDefinition& codex) {
    std::set<std::string> commonIds;
    for (const Shared<CraftingDefinition>& recipe : codex.craftingDefinitions) {
        if (station.research.HasUnlocked(recipe->requirement.value_or(Requirements()).research)) {
            commonIds.insert(codex.items.At(recipe->_id)->CommonID());
        }
    }
    return commonIds;
}

/// The weapons or fittings of the first qualities that the station could have made.
std::vector<std::string> ReachableHardpoints(const Station& station, const CodexDefinition& codex, ItemType type) {
    const std::set<std::string> craftable = CraftableItems(station, codex);
    std::vector<std::string> ids;
    for (const auto& [id, hardpoint] : codex.hardpointDefinitions) {
        const ItemDefinition& item = *codex.items.At(id);
        if (item.type == type && item.quality <= ItemQuality::Excellent && craftable.contains(item.CommonID())) {
            ids.push_back(id);
        }
    }
    return ids;
}

/// A corvette in the hangar whose weapons and fitting use one CPU point less than the hull has, with one fitting slot
/// left free.
Ship ShipUnderCpuLimit(const Station& station, const CodexDefinition& codex, std::string name) {
    Ship ship{.hull = "predator3", .name = std::move(name)};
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

/// A player's lifetime figures, in proportion to `size` (1 for a typical veteran), made to hang together: a daily
/// reward is collected at most once a day. The figures of battles, bounties and mining are left out: they count what
/// the world's past has the commander do.
Stats CareerStats(double size, int days, const CodexDefinition& codex, Random& random) {
    const auto scaled = [&](double typical, float low = 0.6f, float high = 1.6f) {
        return static_cast<std::int64_t>(typical * size * random.Range(low, high));
    };
    const std::int64_t fought = std::max<std::int64_t>(scaled(412), 12);
    const auto won = static_cast<std::int64_t>(static_cast<double>(fought) * random.Range(0.55f, 0.85f));
    const std::int64_t drawn = random.Range(0, static_cast<int>(fought / 40) + 1);
    const std::int64_t mined = scaled(2'140'000);
    const std::int64_t drops = std::min<std::int64_t>(scaled(142), days);
    const std::int64_t goals = std::min<std::int64_t>(scaled(96), drops);
    Stats stats{{
        {Stats::TotalBattles, fought},
        {Stats::BattlesWon, won},
        {Stats::BattlesLost, std::max<std::int64_t>(fought - won - drawn, 0)},
        {Stats::HighestBattleScore, std::max<std::int64_t>(scaled(1860, 0.7f, 1.3f), 100)},
        {Stats::BountysComplete, scaled(38)},
        {Stats::BountysFailed, scaled(5)},
        {Stats::BountyHighest, scaled(14, 0.8f, 1.2f)},
        {Stats::TotalOre, mined + scaled(2'680'000)},
        {Stats::TotalOreMined, mined},
        {Stats::TotalPyriteMined, scaled(610'000)},
        {Stats::TotalHelium3Mined, scaled(188'000)},
        {Stats::TotalItemsSalvaged, scaled(19)},
        {Stats::DailyMissionsCollectedDailyDrops, drops},
        {Stats::DailyMissionsCollectedDailyGoals, goals},
        {Stats::DailyMissionsCollectedMajorRewards,
         std::min(scaled(13), goals / std::max(codex.dailyMissionDefinitions->majorRewardRequirement, 1))},
        {Stats::ItemsCollectedCommon, scaled(640)},
        {Stats::ItemsCollectedGood, scaled(215)},
        {Stats::ItemsCollectedExcellent, scaled(74)},
        {Stats::ItemsCollectedMasterpiece, scaled(16)},
        {Stats::ItemsCollectedLegendary, scaled(3, 0.3f, 1.7f)},
        {Stats::HangerMaxStrength, scaled(27, 0.8f, 1.2f)},
        {Stats::CorpDonatedOre, scaled(380'000)},
        {Stats::TotalBountyRecived, scaled(900, 0.2f, 1.8f) / 50 * 50},
        {Stats::TotalBountyCollected, scaled(1200, 0.2f, 1.8f) / 50 * 50},
        {Stats::TotalBountyPlaced, scaled(600, 0.2f, 1.8f) / 50 * 50},
    }};
    for (const char* counted :
         {Stats::TotalBattles, Stats::BattlesWon, Stats::BattlesLost, Stats::HighestBattleScore, Stats::BountysComplete,
          Stats::BountysFailed, Stats::BountyHighest, Stats::TotalOre, Stats::TotalOreMined, Stats::TotalPyriteMined,
          Stats::TotalHelium3Mined, Stats::TotalOxilliumMined, Stats::CorpDonatedOre, Stats::CorpDonatedPyrite,
          Stats::TotalBountyRecived, Stats::TotalBountyCollected, Stats::TotalBountyPlaced}) {
        stats.Remove(counted);
    }
    return stats;
}

/// What a veteran did most besides fighting and mining, by the stat that counts it. Each is drawn apart from the
/// players registered before them, and takes its award a level or two further than the others go, so that two
/// veterans in a row have earned different awards.
constexpr std::array<const char*, 3> Pursuits{Stats::TotalItemsSalvaged, Stats::ShipsScrapped,
                                              Stats::DailyMissionsCollectedDailyGoals};

/// Sets each pursuit's stat within one level of its award: the veteran's own pursuit at the third or fourth, the
/// others at the first or second. Daily goals stay within the daily drops collected.
void TakeFurther(Stats& stats, const CodexDefinition& codex, const std::vector<std::string>& players) {
    const std::size_t own = ChosenInTurn("pursuit", Pursuits.size(), players).back();
    Random random(NameSeed("pursuits of " + players.back()));
    for (std::size_t pursuit = 0; pursuit < Pursuits.size(); ++pursuit) {
        const auto award = std::ranges::find_if(codex.achievementDefinitions, [&](const auto& achievement) {
            return achievement->stat == Pursuits[pursuit];
        });
        if (award == codex.achievementDefinitions.end()) {
            continue;
        }
        const auto& levels = (*award)->levels;
        const int level = pursuit == own ? random.Range(2, 4) : random.Range(0, 2);
        const std::int64_t from = levels.at(static_cast<std::size_t>(level)).required;
        const std::int64_t to = static_cast<std::size_t>(level + 1) < levels.size()
                                    ? levels.at(static_cast<std::size_t>(level + 1)).required
                                    : from * 2;
        std::int64_t value = from + static_cast<std::int64_t>(random.Value() * static_cast<double>(to - from));
        if (Pursuits[pursuit] == Stats::DailyMissionsCollectedDailyGoals) {
            const std::int64_t drops = stats.GetStat(Stats::DailyMissionsCollectedDailyDrops);
            value = std::min(value, drops);
            stats[Stats::DailyMissionsCollectedMajorRewards] =
                value / std::max(codex.dailyMissionDefinitions->majorRewardRequirement, 1);
        }
        stats[Pursuits[pursuit]] = value;
    }
}

} // namespace

Achievements ClaimedAwards(const Stats& stats, const CodexDefinition& codex, std::string_view waiting) {
    Achievements claimed;
    for (const auto& achievement : codex.achievementDefinitions) {
        const std::int64_t value = stats.GetStat(achievement->stat);
        int reached = -1;
        while (reached + 1 < std::ssize(achievement->levels) &&
               value >= achievement->levels[static_cast<std::size_t>(reached + 1)].required) {
            ++reached;
        }
        const int level = achievement->_id == waiting ? reached - 1 : reached;
        if (level >= 0) {
            claimed.Set(achievement->_id, level);
        }
    }
    return claimed;
}

namespace {

/// Near `typical`, as the veteran's own trade and battles left it: between half and one and a half of it, at the
/// grain that the item is counted in.
int Near(int typical, Random& own, int grain = 1) {
    const int low = std::max(typical / 2, 1);
    return std::max(own.Range(low, typical + typical / 2 + 1) / grain * grain, grain);
}

/// What the veteran holds: the currencies and goods of a player months in, some equipment that is not fitted, and an
/// item of every other kind that the inventory's tabs sort out, so that each tab has something to show. The amounts
/// are the veteran's own, and so are a few loose weapons and fittings from what their research reaches.
Inventory VeteranStock(const Station& station, const CodexDefinition& codex, Random& own) {
    Inventory stock{
        {"credits", Near(2400, own, 10)},   {"ore", Near(480'000, own, 50)}, {"pyrite", Near(130'000, own, 50)},
        {"helium3", Near(40'000, own, 10)}, {"oxi", Near(6000, own, 10)},    {"chips", Near(19'000, own, 50)},
        {"loyalty", Near(3400, own, 10)},   {"corpcredit", Near(860, own)},  {"warcredit", Near(275, own)},
        {"evntcredit", Near(140, own)},     {"xenocry", Near(36, own)},      {"xenofrg", Near(210, own)},
        {"rcoup", Near(12, own)},
    };
    // One of each family that a window shows off, in a count of the veteran's own.
    for (const auto& [id, typical] : std::initializer_list<std::pair<const char*, int>>{
             {"cresourcesu", 4},     {"cresourcesr", 2},    {"ctechr", 3},         {"cbountyrewarde", 1},
             {"chullbattleship", 1}, {"rcrate1s", 2},       {"fsexpaddr", 2},      {"fscpuaddu", 1},
             {"fssaladdc", 3},       {"warpkeyc", 2},       {"warpkeyr", 1},       {"subcu", 1},
             {"subbr", 1},           {"pulsecannonm1c", 6}, {"pulsecannonm2r", 2}, {"vulcancannonm2u", 3},
             {"missilem2r", 2},      {"railgunm2e", 1},     {"flackm1u", 4},       {"gaussm2r", 1},
             {"fighterbaym1e", 1},   {"amlm1u", 2},         {"javm2l", 1},         {"armorm1c", 5},
             {"armorm2r", 2},        {"shieldm2u", 3},      {"aftm2u", 1},         {"powerarmorm1r", 1},
             {"rigcaru", 2},         {"rigdarr", 1},        {"rigbare", 1},        {"celcidau", 3},
             {"celdreu", 2},         {"celbndar", 2},       {"celbxx", 1},
         }) {
        stock.Inc(id, Near(typical, own));
    }
    // Parts get scarcer as they get finer. The research parts are the same for every veteran, whose research is too,
    // and some lines have enough for their next level: the lab's page lists those first.
    for (const auto& [id, item] : codex.items) {
        if (item->type == ItemType::Crafting && stock.CountOf(id) == 0) {
            stock.Inc(id, Near(120 / (1 + 3 * ToUnderlying(item->quality) * ToUnderlying(item->quality)), own));
        } else if (item->type == ItemType::Research) {
            stock.Inc(id, 3 + static_cast<int>(stock.size()) * 7 % 29);
        }
    }
    for (const ItemType type : {ItemType::Weapon, ItemType::Fitting}) {
        const std::vector<std::string> reachable = ReachableHardpoints(station, codex, type);
        for (int loose = own.Range(1, 4); loose > 0; --loose) {
            stock.Inc(own.Pick(reachable), own.Range(1, 4));
        }
    }
    return stock;
}

/// The jobs are of the same kinds for every veteran, for the windows to show: research and a medium drone under way,
/// a crafting job and a small drone done. When each began and ends is the veteran's own, so that no two find their
/// research at the same share; each ends within minutes of the first sign-in, so that a player sees one finish.
ProductionQueues VeteranJobs(const Account& account) {
    Random own(NameSeed("jobs of " + account.Id()));
    const auto job = [&](float earliestStart, float latestStart, float soonestEnd, float latestEnd) {
        const DateTime now = DateTime::UtcNow();
        return Production{now.AddMinutes(std::floor(own.Range(earliestStart, latestStart) * 60) / 60),
                          now.AddMinutes(std::floor(own.Range(soonestEnd, latestEnd) * 60) / 60)};
    };
    return {
        .research = ResearchProduction{job(-14, -2, 3, 9), ResearchDefinition::Gauss},
        .crafting = CraftingProduction{job(-40, -10, -8, -1), "railgunm2r"},
        .droneS = DroneProduction{job(-50, -20, -18, -5), DroneMissionType::AsteroidBeltOre},
        .droneM = DroneProduction{job(-9, -1, 2, 7), DroneMissionType::DestroyedShipCores},
    };
}

/// Names that no veteran's fleet bears, so that a resident met in a region or a duel is plainly someone else.
constexpr std::array<const char*, 12> ResidentFleetNames{"Nightjar", "Bulwark",    "Ember Wing",  "Long Watch",
                                                         "Saltire",  "Hammerfall", "Quiet Tide",  "Lodestar",
                                                         "Red Kite", "Anchorage",  "Stormpetrel", "Cinder"};
/// Enough that every resident names each of their ships apart, with room for the names to differ between residents.
constexpr std::array<const char*, 48> ResidentShipNames{
    "Resolute",   "Fair Wind",   "Tern",         "Iron Lark",   "Vesper",     "Halcyon",     "Brass Gull",
    "Nomad",      "Sparrowhawk", "Ardent",       "Lantern",     "Morrow",     "Kingfisher",  "Cobalt",
    "Bellwether", "Drumlin",     "Heron's Gift", "Whinchat",    "Saltmarsh",  "Corncrake",   "Tidewater",
    "Flint",      "Galewright",  "Little Auk",   "Coppercrest", "Gannet",     "Nightingale", "Hailstone",
    "Black Tern", "Sunstrider",  "Greylag",      "Wheatear",    "Shearwater", "Juniper",     "Alder",
    "Rowan",      "Skylark",     "Quicksilver",  "Dunlin",      "Redstart",   "Marram",      "Burnished Oak",
    "Fieldfare",  "Thornback",   "Kittiwake",    "Sandpiper",   "Longtail",   "Goldcrest"};

/// The standing at which a resident is among the strongest of the roster, and flies as they do.
constexpr double TopStanding = 25'000;

/// The fighting hulls that the station's yard and research let it build.
std::vector<std::string> ReachableHulls(const Station& station, const CodexDefinition& codex) {
    std::vector<std::string> hulls;
    const auto consider = [&](const std::string& hull, const std::optional<Requirements>& requirement) {
        const ShipCategory category = codex.shipDefinitions.At(hull)->category;
        if (category <= ShipCategory::Battleship && station.HasUnlocked(requirement) &&
            std::ranges::find(hulls, hull) == hulls.end()) {
            hulls.push_back(hull);
        }
    };
    for (const auto& purchase : codex.shipPurchaseDefinitions) {
        consider(purchase->_id, purchase->requirement);
    }
    for (const auto& upgrade : codex.shipUpgradeDefinitions) {
        consider(upgrade->newHull, upgrade->requirement);
    }
    return hulls;
}

/// A hull for a commander at that share of the top standing: the one that the yard reaches nearest to a rating that
/// grows with the share, from the plainest corvettes of the newest commanders to the battleships of the strongest.
std::string HullFor(const std::vector<std::string>& hulls, const CodexDefinition& codex, double share, Random& random) {
    constexpr double Plainest = 40;
    constexpr double Finest = 380;
    const double wanted = Plainest * std::pow(Finest / Plainest, share) * random.Range(0.92F, 1.08F);
    return *std::ranges::min_element(hulls, std::less(), [&](const std::string& hull) {
        return std::abs(codex.shipDefinitions.At(hull)->rating - wanted);
    });
}

/// A ship on that hull fitted from what the station could have made, weapons first, within the hull's CPU. A newer
/// commander has filled fewer of its slots.
Ship ResidentShip(const Station& station, const CodexDefinition& codex, double share, Random& random, std::string hull,
                  std::string name) {
    Ship ship{.hull = std::move(hull), .name = std::move(name)};
    const ShipDefinition& definition = *codex.shipDefinitions.At(ship.hull);
    int cpuLeft = definition.cpu;
    const double filled = 0.5 + 0.5 * share;
    for (const auto& [type, slots] : {std::pair{ItemType::Weapon, definition.weaponHardpoints},
                                      std::pair{ItemType::Fitting, definition.fittingHardpoints}}) {
        std::vector<std::string> candidates = ReachableHardpoints(station, codex, type);
        const int used = std::max(1, static_cast<int>(std::lround(slots * filled)));
        for (int slot = 0; slot < std::min(used, slots); ++slot) {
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

/// The resident's fleets as their standing has brought them: the first is the strongest, and the stronger the
/// commander, the more ships, the finer hulls and the more seasoned fleets they have.
void AddResidentFleets(Account& account, const CodexDefinition& codex, double share, Random& random) {
    const std::vector<std::string> hulls = ReachableHulls(account.station, codex);
    std::vector<const char*> shipNames = Drawn(ResidentShipNames, random);
    const int fleets = share < 0.1 ? 2 : random.Range(2, 4);
    const int firstName = random.Range(0, static_cast<int>(ResidentFleetNames.size()));
    const int topLevel = 3 + static_cast<int>(share * 24);
    for (int fleet = 0; fleet < fleets; ++fleet) {
        // Each later fleet a step below the one before it.
        const double own = share * (1 - 0.25 * fleet);
        const int count = std::min(StationFleet::MaxShips, 1 + (own > 0.04 ? 1 : 0) + (own > 0.2 ? 1 : 0));
        std::vector<Ship> ships;
        for (int slot = 0; slot < count; ++slot) {
            ships.push_back(ResidentShip(account.station, codex, own, random, HullFor(hulls, codex, own, random),
                                         TakeName(shipNames)));
        }
        AddFleet(account, ResidentFleetNames[static_cast<std::size_t>(firstName + fleet) % ResidentFleetNames.size()],
                 std::max(1, topLevel - 4 * fleet - random.Range(0, 3)), std::move(ships));
    }
}

} // namespace

std::uint64_t NameSeed(std::string_view name) {
    std::uint64_t seed = 14'695'981'039'346'656'037ULL;
    for (const char letter : name) {
        seed = (seed ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ULL;
    }
    return seed;
}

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

std::vector<std::string> PlayersOf(const World& world) {
    std::vector<std::string> players;
    for (const Account& account : world.accounts) {
        if (!IsResident(account.Id())) {
            players.push_back(account.Id());
        }
    }
    return players;
}

std::vector<std::vector<std::size_t>> SeveralChosenInTurn(std::string_view purpose, std::size_t size, std::size_t count,
                                                          const std::vector<std::string>& players) {
    std::vector<std::vector<std::size_t>> chosen;
    // By each choice, how many players ago it was last held; those never held yet come first.
    constexpr std::size_t Never = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> heldLast(size, Never);
    for (const std::string& player : players) {
        Random own(NameSeed(std::string(purpose) + " of " + player));
        std::vector<std::size_t> order(size);
        std::iota(order.begin(), order.end(), std::size_t{0});
        for (std::size_t last = size; last > 1; --last) {
            std::swap(order[last - 1], order[static_cast<std::size_t>(own.Range(0, static_cast<int>(last)))]);
        }
        std::ranges::stable_sort(order, std::greater(), [&](std::size_t choice) { return heldLast[choice]; });
        order.resize(std::min(count, size));
        for (std::size_t& ago : heldLast) {
            ago += ago != Never;
        }
        for (const std::size_t taken : order) {
            heldLast[taken] = 1;
        }
        chosen.push_back(std::move(order));
    }
    return chosen;
}

std::vector<std::size_t> ChosenInTurn(std::string_view purpose, std::size_t size,
                                      const std::vector<std::string>& players) {
    std::vector<std::size_t> chosen;
    for (const std::vector<std::size_t>& taken : SeveralChosenInTurn(purpose, size, 1, players)) {
        chosen.push_back(taken.front());
    }
    return chosen;
}

void EquipVeteran(Account& account, const CodexDefinition& codex, const std::vector<std::string>& players) {
    Station& station = account.station;
    // A veteran's standing, modules, stock and ships are their own, drawn from their name, while their station holds
    // what every veteran's does for the windows to show.
    Random own(NameSeed(account.Id()));
    // Their station began within the world's past, before the home corporation was founded, which the first of them
    // leads.
    const double days = World::FullPast * own.Range(0.64F, 0.95F);
    station.dateAdded = DaysAgo(days, account.Id());
    // The standing that their past works up to: near the top of the Gold league, where the new players' channel still
    // hears them, as one whose first fleet a battleship leads; no commander of twice as much flies weaker.
    station.score = own.Range(860, 950) * 10;
    // Bounties come as their past places them.
    station.fleetBounty = 0;
    // The control centre has room for the four fleets, and the other modules stay within it. The yard builds the
    // battleship that leads the first fleet.
    const int control = own.Range(6, 8);
    station.modules = {{ModuleType::ControlCenter, control},
                       {ModuleType::ShipYard, own.Range(5, control + 1)},
                       {ModuleType::WorkShop, own.Range(4, control + 1)},
                       {ModuleType::ResearchLab, own.Range(3, control)},
                       {ModuleType::DroneBay, own.Range(4, control + 1)}};
    station.production = VeteranJobs(account);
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
    station.skills = {{{SkillType::AllDamage, 4}, {SkillType::Shield, 3}, {SkillType::SectorMiningSkill, 2}}};
    station.inventory = VeteranStock(station, codex, own);
    station.stats = CareerStats(station.score / 7420.0, static_cast<int>(days), codex, own);
    TakeFurther(station.stats, codex, players);
    station.subsystems = {
        {SubsystemId::Corvette_ECM_Good, {{{DamageBoostPercent, 4}, {SectorSpeed, 7}}}},
        {SubsystemId::Corvette_ECM_Good, {{{ShieldBoostPercent, 6}, {RangeBoostPercent, 3}}}},
        {SubsystemId::Destroyer_Stealth_Excellent, {{{CriticalBattleships, 8}, {HealthBoostPercent, 7}}}},
        {SubsystemId::Battleship_TargetRelay_Masterpiece,
         {{{RangeBoostPercent, 9}, {DamageBoostPercent, 7}, {ResistAllPercent, 5}}}},
        {SubsystemId::Destroyer_Utility_Vamp_Unique, {{{BoostRepairPercent, 15}, {DamageBoostEnergyPercent, 12}}}},
    };
    Yard yard = DrawnYard(players);
    AddVeteranShips(account, codex, yard, own);
    account.AddShip(ShipUnderCpuLimit(station, codex, TakeName(yard.shipNames)));
}

void EquipResident(Account& account, const CodexDefinition& codex, int score, Random& random) {
    EquipVeteran(account, codex, {account.Id()});
    Station& station = account.station;
    // The world's past brings the score, the bounty and the record of battles, bounties and mining.
    station.score = 0;
    station.fleetBounty = 0;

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
    // Every resident began within the world's past, the strongest earliest, so that the past earns all of their
    // standing.
    const double share = std::min(score / TopStanding, 1.0);
    const double days = World::FullPast * (0.1 + 0.85 * share);
    station.dateAdded = DaysAgo(days, account.Id());
    station.stats = CareerStats(score / 7000.0 * random.Range(0.4f, 1.8f), static_cast<int>(days), codex, random);
    station.achievements = ClaimedAwards(station.stats, codex);

    station.fleetBay = {};
    AddResidentFleets(account, codex, share, random);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
