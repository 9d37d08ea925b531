/*
 * Builds the codex sections for ship definitions, purchases and upgrades out of constant tables. A
 * hull's figures come from the row of its class, scaled by mark and shipyard level, so a new
 * family of an existing class needs just one row of its own. `AddHulls` gives each family six
 * definitions, one purchase for the first mark and five upgrades that lead from one mark to the
 * next. One-off hulls pass through the same `Define`, as a family at mark 1. The sections refer to
 * each other by id, so a family's ids all come from `HullId`.
 */
#include "sandbox/world/CodexDraft.h"

#include "base/Utf8.h"
#include "model/Positions.h"
#include "model/codex/ItemIds.h"
#include "model/codex/ShipCategory.h"
#include "model/shapes/PhysicsShapeDef.h"
#include "model/ships/ShipEffect.h"
#include "model/ships/ShipHull.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

using enum ShipCategory;
using enum ShipEffect;

// Each family needs this many consecutive values in `ShipHull`, starting at its first mark,
// because `Define` finds a later hull by adding to the number of the first.
constexpr int Marks = 6;

/// The numbers of the plainest hull of a class.
struct HullClass {
    int health;
    int shield;
    int energy;
    float speed;
    float turnRate;
    // Holds for marks 1 to 3; `Define` adds one more from mark 4, and places the weapons for the
    // raised count.
    int weapons;
    int fittings;
    int cpu;
    int rating;
    Vector2 size;
    // Stays null for the classes that no family belongs to. `Offer` reads it, and it is called for
    // families alone.
    const char* research = nullptr;
};

/// Indexed by `ShipCategory`.
const std::array<HullClass, 7> Classes{{
    {600, 300, 60, 4.5f, 90, 2, 1, 30, 40, {2.4f, 1.4f}, "corvettes"},
    {1500, 800, 90, 3.4f, 60, 3, 2, 65, 130, {4, 2}, "destroyers"},
    {3800, 2000, 130, 2.4f, 35, 4, 3, 115, 340, {6.5f, 3}, "battleships"},
    {9000, 5000, 200, 1.6f, 20, 5, 4, 190, 820, {10, 4.5f}, "titans"},
    {1200, 400, 40, 2.8f, 45, 1, 2, 30, 45, {4.5f, 2.2f}},
    {14000, 8000, 250, 0, 10, 4, 4, 250, 900, {8, 8}},
    {180, 60, 20, 7, 180, 1, 0, 10, 8, {1, 0.8f}},
}};

/// A family of hulls that players build at its first mark and then upgrade.
struct Family {
    const char* id;
    ShipHull firstMark;
    ShipCategory category;
    int shipyardLevel;
    ShipEffect talent;
};

// The yard level feeds four things at once: the hull's strength, its ore price, its build time and
// the requirement to build it. Raising it in a row moves them all.
constexpr Family Families[] = {
    {"arbiter", ShipHull::Arbiter_1, Destroyer, 0, HealthBoostPercent},
    {"predator", ShipHull::Predator_1, Corvette, 1, DamageBoostImpactPercent},
    {"corsair", ShipHull::Corsair_1, Corvette, 1, BattleSpeedBoostPercent},
    {"spirit", ShipHull::Spirit_1, Corvette, 2, ShieldBoostPercent},
    {"plank", ShipHull::Plank_1, Corvette, 3, SectorMiningSkill},
    {"hammerhead", ShipHull::Hammerhead_1, Destroyer, 2, DamageBoostExplosivePercent},
    {"enkar", ShipHull::Enkar_1, Destroyer, 3, DamageBoostEnergyPercent},
    {"catapult", ShipHull::Catapult_1, Destroyer, 3, RangeBoostPercent},
    {"protector", ShipHull::Protector_1, Destroyer, 4, BoostRepairPercent},
    {"avenger", ShipHull::Avenger_1, Destroyer, 5, CriticalBattleships},
    {"goliath", ShipHull::Goliath_1, Battleship, 4, HealthBoostPercent},
    {"hyperion", ShipHull::Hyperion_1, Battleship, 5, DamageBoostEnergyPercent},
    {"kingsword", ShipHull::Kingsword_1, Battleship, 6, DamageBoostImpactPercent},
    {"guardian", ShipHull::Guardian_1, Battleship, 6, ResistAllPercent},
    {"liberator", ShipHull::Liberator_1, Battleship, 7, SectorBombardmentSkill},
    {"imperator", ShipHull::Imperator_1, Titan, 8, DamageBoostPercent},
    {"nemesis", ShipHull::Nemesis_1, Titan, 9, CriticalTitans},
    {"tergon", ShipHull::Tergon_1, Titan, 10, ShieldBoostPercent},
    {"thulmar", ShipHull::Thulmar_1, Titan, 11, RangeBoostPercent},
};

/// A hull that comes in one mark and is not for sale.
struct OneOff {
    const char* id;
    ShipHull hull;
    ShipCategory category;
    bool hasDescription;
};

// These rows get a definition from `AddHulls` but no offer. Their ids are used as they stand, with
// no mark added.
constexpr OneOff OneOffs[] = {
    {"wyrm", ShipHull::Wyrm_1, Fighter, true},
    {"repdrone", ShipHull::RepairDrone_1, Fighter, true},
    {"startrader", ShipHull::Startrader_1, Utility, true},
    {"starhammer", ShipHull::Starhammer_1, Utility, true},
    {"xenoca", ShipHull::XenoCorvette_1, Corvette, true},
    {"xenoda", ShipHull::XenoDestroyer_1, Destroyer, true},
    {"xenoba", ShipHull::XenoBattleship_1, Battleship, true},
    {"valliant", ShipHull::Valliant_1, Battleship, false},
    {"xenoreg", ShipHull::XenoRegenGate_1, Building, true},
    {"ravenrailgun", ShipHull::RavenRailgun_1, Building, true},
    {"turret", ShipHull::OutpostTurret_1, Building, false},
    {"outpost", ShipHull::OutpostStation_1, Building, false},
    {"coreoutpost", ShipHull::CoreOutpost_1, Building, false},
    {"piratestation", ShipHull::PirateStation_1, Building, false},
    {"asteroidmine", ShipHull::AsteroidMine_1, Building, false},
    {"shieldgenerator", ShipHull::ShieldGenerator_1, Building, false},
    {"defensehanger", ShipHull::DefenseHanger_1, Building, false},
};

/// Spread along the keel from bow to stern, on alternate sides.
MessageList WeaponPositions(int count, Vector2 size) {
    std::vector<Vector2> positions;
    for (int index = 0; index < count; ++index) {
        // Each weapon sits in the middle of its share of 0.7 of the length. With two weapons on a
        // corvette 2.4 long, the shares give 0.175 and -0.175, so the weapons stand at 0.42 and
        // -0.42. A count of zero skips the loop and so the division.
        const float along = 0.35f - 0.7f * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
        positions.emplace_back(along * size.x, (index % 2 == 0 ? 0.2f : -0.2f) * size.y);
    }
    return ToMessageList(positions);
}

/// The id of a later mark ends in its number, which is how repairs find the price of the first.
std::string HullId(const Family& family, int mark) {
    // Arbiter gives "arbiter" at mark 1 and "arbiter3" at mark 3.
    return mark == 1 ? family.id : family.id + std::to_string(mark);
}

std::string IconOf(ShipHull hull) {
    const std::string name = EnumName(hull);
    // A name without an underscore is kept whole, since `substr` takes a missing position as the
    // end.
    return Utf8::ToLower(name.substr(0, name.find('_')));
}

MessageDictionary Define(const Family& family, int mark, const Texts& texts) {
    const HullClass& plain = Classes.at(ToUnderlying(family.category));
    // In percent of the class: 100 at mark 1 and yard level 0, and 197 at mark 6 and yard level
    // 11, where a titan's 9000 health becomes 17730. It multiplies before it divides, so that
    // whole numbers lose less than one point.
    const auto grown = [&](int value) { return value * (85 + 15 * mark + 2 * family.shipyardLevel) / 100; };
    const int weapons = plain.weapons + (mark >= 4 ? 1 : 0);
    return {
        {"_id", HullId(family, mark)},
        {"i", IconOf(family.firstMark)},
        {"n", texts.name},
        {"d", texts.description},
        {"c", family.category},
        {"hull", ToUnderlying(family.firstMark) + mark - 1},
        {"m", mark},
        {"armor", grown(plain.health)},
        {"shield", grown(plain.shield)},
        {"apMax", grown(plain.energy)},
        {"apGen", grown(plain.energy / 12)},
        {"shGen", grown(plain.shield / 50)},
        {"sm", plain.speed},
        {"sr", plain.turnRate},
        {"wh", weapons},
        {"wp", WeaponPositions(weapons, plain.size)},
        {"fh", plain.fittings + (mark >= 3 ? 1 : 0)},
        {"cpu", grown(plain.cpu)},
        {"hr", mark >= 2},
        {"ch", mark / 2},
        {"shape", MessageList{PhysicsShapeDef::Type::Rect, plain.size.x, plain.size.y}},
        {"r", grown(plain.rating)},
        {"bonus", family.talent == None ? MessageList{} : MessageList{family.talent, 3 + 2 * mark}},
    };
}

/// A yard's time for a hull grows with its class, its mark and the yard level that it needs: the first hulls of a new
/// commander are built in minutes and patched up between the first missions, the great ones take hours.
constexpr int BuildSeconds(const Family& family, int size, int mark) {
    // Arbiter's first mark has size 2 and yard level 0, so it takes 120 * 2 * 2 * 1 = 480 seconds.
    // Thulmar's sixth takes 120 * 4 * 7 * 12 = 40320, a little over 11 hours.
    return 120 * size * (mark + 1) * (1 + family.shipyardLevel);
}

/// The id, the price and the requirement of reaching a mark.
MessageDictionary Offer(const Family& family, int mark, const char* requirementKey) {
    const HullClass& plain = Classes.at(ToUnderlying(family.category));
    const int size = ToUnderlying(family.category) + 1;
    // Arbiter's first mark costs 20 * 130 * 1 = 2600 ore and 650 pyrite.
    const int ore = (20 + family.shipyardLevel) * plain.rating * mark;
    Inventory items{{"ore", ore}, {"pyrite", ore / 4}};
    // The quality of the hull parts follows the class, and their number the mark: none for mark 1,
    // ten for mark 6.
    items.Inc(ItemIds::Compose(ItemIds::HullPartsCommonID, CraftedQualities.at(size - 1)), 2 * (mark - 1));
    // A new player can build the first hull of the yard without any research.
    const char* research = family.shipyardLevel == 0 && mark == 1 ? nullptr : plain.research;
    return {
        {"_id", HullId(family, mark)},
        {"cost", Price(BuildSeconds(family, size, mark), items)},
        {requirementKey, Needs(ModuleType::ShipYard, family.shipyardLevel, research, mark - 1)},
    };
}

} // namespace

void AddHulls(CodexDraft& draft) {
    MessageDictionary hulls;
    MessageList purchases;
    MessageList upgrades;
    for (const Family& family : Families) {
        for (int mark = 1; mark <= Marks; ++mark) {
            hulls.Add(HullId(family, mark), Define(family, mark, TagsOf(std::string("Ship_") + family.id)));
        }
        // The same offer is filed under different keys for its requirement: "r" in a purchase,
        // "requirement" in an upgrade.
        purchases.Add(Offer(family, 1, "r"));
        for (int mark = 2; mark <= Marks; ++mark) {
            upgrades.Add(Offer(family, mark, "requirement")
                             .Add("oldHull", HullId(family, mark - 1))
                             .Add("newHull", HullId(family, mark)));
        }
    }
    // A captured hull that the research lab alone unlocks, with no module to build first.
    purchases.Add(MessageDictionary{
        {"_id", "xenoca"},
        {"cost", Price(BuildSeconds({.shipyardLevel = 2}, 1, 1), {{"ore", 2400}, {"xenofrg", 40}})},
        {"r", MessageDictionary{{"r", MessageDictionary{{"_id", "corvettes"}, {"l", 2}}}}},
    });
    for (const auto& [id, hull, category, hasDescription] : OneOffs) {
        const Texts tags = TagsOf(std::string("Ship_") + id);
        // Mark 1 at yard level 0 makes the growth exactly 100 percent, so a one-off has the plain
        // figures of its class. `None` leaves its bonus list empty.
        hulls.Add(id, Define({id, hull, category, 0, None}, 1, {tags.name, hasDescription ? tags.description : ""}));
    }
    draft.sections.Add("shipDefinitions", std::move(hulls))
        .Add("shipPurchaseDefinitions", std::move(purchases))
        .Add("shipUpgradeDefinitions", std::move(upgrades));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
