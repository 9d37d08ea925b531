/*
 * Expands compact tables of weapons, fittings, riggings and power cells into the items, recipes
 * and definitions of the codex. A table row holds the numbers of a plain first mark, and Grade
 * scales them for the higher marks and qualities. Items and recipes go straight into the draft,
 * while definitions gather in a local message that AddHardpoints or AddRiggings moves into its
 * section at the end. An item and its definition are tied only by their id, so both must be
 * composed in the same way.
 */
#include "sandbox/world/CodexDraft.h"

#include "base/Format.h"
#include "model/codex/ItemIds.h"
#include "model/codex/ShipCategory.h"
#include "model/ships/HardpointStats.h"
#include "model/ships/ShipEffect.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// What is fitted to ships: weapons, fittings, riggings and power cells.

namespace {

using enum DamageType;

/// A family of hardpoints, with the numbers of its plain first mark.
struct Family {
    const char* id;
    int cpu;
    // What the first mark needs. Each further mark asks for two levels more, up to the cap of 11
    // in AddMarks.
    int workshopLevel;
    /// Null when the recipes need no research.
    const char* research = nullptr;
    /// For a xeno family, whose marks have no descriptions of their own.
    const char* name = nullptr;
    // Both ends are included, so 2 and 2 give a family that exists as a second mark only.
    int firstMark = 1;
    int lastMark = 3;
};

struct Weapon {
    Family family;
    DamageType damageType;
    int damage;
    float range;
    float recharge;
    // With none, Attack writes 0 for "ps" too.
    int projectiles = 0;
    int blastRadius = 0;
};

// The effect comes from the row unchanged; only the value grows with the grade.
struct Fitting {
    Family family;
    ShipEffect effect;
    int value;
};

// AddOddities looks up "pulsecannon" and "swarm" here and reads the row it finds without a check
// for the end, so those two ids must stay in the table.
constexpr Weapon Weapons[] = {
    {{"pulsecannon", 6, 0}, Energy, 24, 14, 1.5f, 1},
    {{"vulcancannon", 6, 0}, Impact, 9, 11, 0.5f, 1},
    {{"missile", 8, 0}, Explosive, 58, 20, 4, 1},
    {{"railgun", 10, 1}, Impact, 85, 24, 5},
    {{"rocketpod", 9, 1}, Explosive, 14, 15, 3, 4},
    {{"pulseray", 10, 2, "pray"}, Energy, 42, 16, 2},
    {{"flack", 9, 2, "flack"}, Explosive, 30, 12, 2, 1, 3},
    {{"aml", 5, 2, "pdef"}, Energy, 8, 9, 0.5f},
    {{"gauss", 12, 3, "gauss"}, Impact, 66, 20, 3, 1},
    {{"repairray", 10, 3, "repairweapons"}, Repair, 36, 14, 2},
    {{"particle", 13, 4, "particle"}, Energy, 96, 22, 4},
    {{"pulsebomb", 12, 4}, Energy, 110, 10, 6, 1, 5},
    {{"jav", 14, 4, "jav"}, Explosive, 150, 28, 7, 1},
    {{"swarm", 14, 5, "swarm"}, Explosive, 16, 21, 5, 8},
    {{"minel", 11, 5, "minel"}, Explosive, 130, 8, 8, 1, 4},
    {{"shockray", 13, 5, nullptr, nullptr, 2, 2}, Energy, 54, 13, 2},
    {{"fighterbay", 18, 6, "fighterbays"}, Energy, 40, 30, 12},
    {{"repd", 16, 6, "repd"}, Repair, 28, 24, 10},
    {{"trigre", 15, 6, "trigre"}, Explosive, 48, 17, 5, 3, 3},
    {{"light", 17, 7, "light"}, Energy, 78, 15, 2.5f},
    {{"x10", 22, 8, "x10"}, Impact, 260, 30, 8, 1},
    {{"enuke", 24, 9, "enuke"}, Energy, 340, 22, 14, 1, 8},
    {{"xenoray", 16, 10, nullptr, "{T:Item_xenoray}"}, Xeno, 70, 18, 2},
    {{"xenomis", 18, 10, nullptr, "{T:Item_xenomis}"}, Xeno, 140, 24, 5, 2},
};

/// Fitted only to ships that no player owns, and found only as a plain first mark.
constexpr Weapon EnemyWeapons[] = {
    {{"xenorev", 20, 0}, Repair, 200, 20, 15},
    {{"massd", 30, 0}, Impact, 420, 40, 10, 1},
};

// Additive and percent values are scaled alike: armor goes from 120 to 168 at the second mark, and
// powerarmor from 8 to 11, before quality adds its share.
constexpr Fitting Fittings[] = {
    {{"armor", 4, 0}, ShipEffect::HealthBoostAdditive, 120},
    {{"shield", 5, 0}, ShipEffect::ShieldBoostAdditive, 100},
    {{"aft", 5, 1}, ShipEffect::BattleSpeedBoostPercent, 8},
    {{"egenerator", 6, 2, "egen"}, ShipEffect::EnergyGenerationAdditive, 3},
    {{"selfrepair", 8, 3, "repairweapons"}, ShipEffect::ShieldGenerationAdditive, 5},
    {{"powerarmor", 9, 4, "powerarmor"}, ShipEffect::HealthBoostPercent, 8},
    {{"turtlearmor", 10, 5, "turtlearmor"}, ShipEffect::ResistAllPercent, 4},
    {{"turtleshield", 10, 5, "turtleshield"}, ShipEffect::ShieldBoostPercent, 10},
};

/// One item of a family.
struct Grade {
    // Counts from 1. At mark 3 and a quality of value 0, a plain 24 becomes 24 * 18 / 10 = 43; the
    // product is taken before the division, so the fraction is lost only once.
    int mark;
    ItemQuality quality;

    /// Each mark adds two fifths to the plain number, and each quality a tenth.
    int Scale(int plain) const { return plain * (6 + 4 * mark + ToUnderlying(quality)) / 10; }
};

// Serves both the standing attack and the stronger one. An energy cost of 0 marks the first, and
// "c" is then 0 as well. Repair is the one damage type aimed at allies.
MessageDictionary Attack(const Weapon& weapon, int damage, float recharge, int energyCost) {
    return {
        {"ra", weapon.range},
        {"dt", weapon.damageType},
        {"da", damage},
        {"r", recharge},
        {"t", weapon.damageType == Repair ? HardpointTargetType::Ally : HardpointTargetType::Enemy},
        {"e", energyCost},
        {"c", energyCost > 0 ? 1 : 0},
        {"pc", weapon.projectiles},
        {"ps", weapon.projectiles > 0 ? 18 : 0},
        {"ro", weapon.blastRadius},
    };
}

// The part that weapons and fittings have in common. Only "r" depends on quality; "c" and "i"
// follow the mark. A pulsecannon of mark 2 has "c" 6 + 2 = 8 and a price of 10 seconds and 15 * 6
// * 2 = 180 ore.
MessageDictionary Hardpoint(const Family& family, Grade grade, MessageList bonuses) {
    return {
        {"c", family.cpu + 2 * (grade.mark - 1)},
        {"r", grade.Scale(3 * family.cpu)},
        {"i", Price(5 * grade.mark, {{"ore", 15 * family.cpu * grade.mark}})},
        {"b", std::move(bonuses)},
    };
}

// The second attack takes three times the scaled damage, 8 more of recharge and twice the cpu as
// energy. For a pulsecannon with a damage of 24 that is 72, 9.5 and 12. Range and recharge come
// from the row, so no grade changes them.
MessageDictionary Define(const Weapon& weapon, Grade grade) {
    const int damage = grade.Scale(weapon.damage);
    return Hardpoint(weapon.family, grade, {})
        .Add("s", Attack(weapon, damage, weapon.recharge, 0))
        .Add("a", Attack(weapon, 3 * damage, 8 + weapon.recharge, 2 * weapon.family.cpu));
}

// Effect and value stand side by side in one flat list, the same form that riggings use for "b".
MessageDictionary Define(const Fitting& fitting, Grade grade) {
    return Hardpoint(fitting.family, grade, {fitting.effect, grade.Scale(fitting.value)});
}

// A family with a name of its own shares one description among its marks; the others have a
// description tag for each mark, such as "{T:Item_gaussMK2Desc}".
Texts MarkTexts(const Family& family, int mark) {
    const std::string suffix = " " + Tag(Format("Item_m{0}Suffix", mark));
    if (family.name) {
        return {family.name + suffix, Tag("Item_xeno_Basic")};
    }
    return {Tag(Format("Item_{0}", family.id)) + suffix, Tag(Format("Item_{0}MK{1}Desc", family.id, mark))};
}

// Row may be any type with a family and an overload of Define, which must be declared before this
// template or be found through the type's own namespace. One pass over marks and qualities makes
// the item and its definition under the same id.
template <class Row>
void AddMarks(CodexDraft& draft, MessageDictionary& definitions, const Row& row, ItemType type) {
    const Family& family = row.family;
    for (int mark = family.firstMark; mark <= family.lastMark; ++mark) {
        const Texts texts = MarkTexts(family, mark);
        for (const ItemQuality quality : CraftedQualities) {
            const std::string id = ItemIds::Compose(family.id, mark, quality);
            draft.AddItem(id, family.id, texts, type, quality);
            definitions.Add(id, Define(row, {mark, quality}));
        }
        // Only the plain quality gets a recipe. A pulsecannon of mark 3 costs 60 seconds, 60 * 6 *
        // 3 = 1080 ore and 25 * 6 * 3 = 450 pyrite, and needs workshop level 0 + 4. The cap
        // matters for enuke: 9, 11, then 11 where the sum would be 13. Research starts at level 0
        // for mark 1, and a null line drops that requirement.
        draft.AddRecipe(ItemIds::Compose(family.id, mark, ItemQuality::Normal),
                        Price(20 * mark, {{"ore", 60 * family.cpu * mark}, {"pyrite", 25 * family.cpu * mark}}),
                        Needs(ModuleType::WorkShop, std::min(family.workshopLevel + 2 * (mark - 1), 11),
                              family.research, mark - 1));
    }
}

// Adds what does not fit the pattern of marks and qualities. None of these items gets a recipe
// here.
void AddOddities(CodexDraft& draft, MessageDictionary& definitions) {
    for (const Weapon& weapon : EnemyWeapons) {
        const std::string id = ItemIds::Compose(weapon.family.id, 1, ItemQuality::Normal);
        draft.AddItem(id, weapon.family.id, {Tag(Format("Item_{0}", weapon.family.id)), Tag("Item_uncraftable_Basic")},
                      ItemType::Weapon);
        definitions.Add(id, Define(weapon, {1, ItemQuality::Normal}));
    }

    // These ids are written out in full instead of composed, and take their numbers, icon and
    // texts from the third mark of the family. The family id is a string_view so that the search
    // compares characters, not pointers.
    for (const auto& [id, familyId] :
         {std::pair<const char*, std::string_view>{"pulsecannonm3i", "pulsecannon"}, {"swarm_sm3i", "swarm"}}) {
        const Weapon& weapon = *std::ranges::find(Weapons, familyId, [](const Weapon& row) { return row.family.id; });
        draft.AddItem(id, weapon.family.id, MarkTexts(weapon.family, 3), ItemType::Weapon, ItemQuality::Unique);
        definitions.Add(id, Define(weapon, {3, ItemQuality::Unique}));
    }

    // Has no marks, so its ids are composed without one. AddFamily composes them the same way, and
    // the loop below must match it for each item to find its definition.
    constexpr Fitting Bombard{{"utbom", 12, 0}, ShipEffect::SectorBombardmentSkill, 20};
    draft.AddFamily(Bombard.family.id, TagsOf("Item_utbom"), ItemType::Fitting);
    for (const ItemQuality quality : CraftedQualities) {
        definitions.Add(ItemIds::Compose(Bombard.family.id, quality), Define(Bombard, {1, quality}));
    }
}

/// Riggings and cells are named by their kind, the letter of a class of hull, and the code of their effect.
struct RiggingKind {
    const char* prefix;
    ItemType type;
    const char* part;
    // Multiplied by the step of the quality for the bonus, and by the size of the hull for the
    // price in helium3.
    int strength;
    int durability;
};

constexpr RiggingKind RiggingKinds[] = {{"rig", ItemType::Rigging, "riggpc", 5, 100},
                                        {"cel", ItemType::PowerCell, "cellpc", 2, 40}};
constexpr std::pair<char, ShipCategory> ClassLetters[] = {{'c', ShipCategory::Corvette},
                                                          {'d', ShipCategory::Destroyer},
                                                          {'b', ShipCategory::Battleship},
                                                          {'t', ShipCategory::Titan}};
constexpr std::pair<const char*, ShipEffect> EffectCodes[] = {
    {"ar", ShipEffect::HealthBoostPercent},           {"ida", ShipEffect::DamageBoostImpactPercent},
    {"eda", ShipEffect::DamageBoostExplosivePercent}, {"nda", ShipEffect::DamageBoostEnergyPercent},
    {"re", ShipEffect::BoostRepairPercent},
};

// Covers one kind for one class of hull. Family ids are put together from prefix, letter and code,
// so "rig", 'c' and "ar" give "rigcar", which is also the stem of the text tags and the icon.
void AddRiggingsOfClass(CodexDraft& draft, MessageList& definitions, const RiggingKind& kind, char letter,
                        ShipCategory category) {
    // Starts at 1 for a category of value 0, since it is a factor in the prices and must not wipe
    // them out.
    const int size = ToUnderlying(category) + 1;
    const auto add = [&](const std::string& family, ShipEffect effect, ItemQuality quality) {
        const std::string id = ItemIds::Compose(family, quality);
        // A rigging of strength 5 gives 5 for a quality of value 0 and 25 for one of value 4. "r"
        // multiplies this again by the size.
        const int value = kind.strength * (ToUnderlying(quality) + 1);
        draft.AddItem(id, family, TagsOf("Item_" + family), kind.type, quality);
        definitions.Add(MessageDictionary{{"i", id},
                                          {"d", kind.durability},
                                          {"c", category},
                                          {"b", MessageList{effect, value}},
                                          {"r", value * size}});
    };
    for (const auto& [code, effect] : EffectCodes) {
        // Leaves the repair bonus to power cells; a rigging gets neither items nor a recipe for
        // it.
        if (effect == ShipEffect::BoostRepairPercent && kind.type == ItemType::Rigging) {
            continue;
        }
        const std::string family = Format("{0}{1}{2}", kind.prefix, letter, code);
        for (const ItemQuality quality : CraftedQualities) {
            add(family, effect, quality);
        }
        // A rigging for size 2 takes 30 seconds, 40 * 5 * 2 = 400 helium3 and 4 of the part, in a
        // workshop of level 3.
        draft.AddRecipe(ItemIds::Compose(family, ItemQuality::Normal),
                        Price(15 * size, {{"helium3", 40 * kind.strength * size}, {kind.part, 2 * size}}),
                        Needs(ModuleType::WorkShop, 2 * size - 1));
    }
    // The general damage bonus comes in the exotic quality alone and, being outside the loop, gets
    // no recipe.
    add(Format("{0}{1}x", kind.prefix, letter), ShipEffect::DamageBoostPercent, ItemQuality::Exotic);
}

} // namespace

// AddOddities must come before the section is added, because the definitions are moved out there
// and the local message is not to be used afterwards.
void AddHardpoints(CodexDraft& draft) {
    MessageDictionary definitions;
    for (const Weapon& weapon : Weapons) {
        AddMarks(draft, definitions, weapon, ItemType::Weapon);
    }
    for (const Fitting& fitting : Fittings) {
        AddMarks(draft, definitions, fitting, ItemType::Fitting);
    }
    AddOddities(draft, definitions);
    draft.sections.Add("hardpointDefinitions", std::move(definitions));
}

void AddRiggings(CodexDraft& draft) {
    // A list, unlike the hardpoints' dictionary, so each definition carries its own id under "i".
    MessageList definitions;
    for (const RiggingKind& kind : RiggingKinds) {
        for (const auto& [letter, category] : ClassLetters) {
            AddRiggingsOfClass(draft, definitions, kind, letter, category);
        }
    }
    draft.sections.Add("riggingDefinitions", std::move(definitions));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
