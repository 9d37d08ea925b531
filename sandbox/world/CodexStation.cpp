/*
 * Fills the codex with what is built level by level: station modules, research lines, and
 * corporation buildings with their modules. Each `Add` function walks a constant table, works out
 * cost and gain from the level, and adds one section to the draft. Research and building modules
 * also register an item for each row, under the same id that the section uses. Levels count from 0
 * in the code, so the formulas mostly use the level plus one.
 */
#include "sandbox/world/CodexDraft.h"

#include "base/Format.h"
#include "model/codex/BuildingDefinition.h"
#include "model/station/StationBonus.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// What is built level by level: the station's modules, research, and the buildings of corporations.

namespace {

using enum StationBonus;

constexpr int ModuleLevels = 12;

/// A bonus that starts at `first` and gains `gain` every `levelsPerGain` levels.
struct Growth {
    StationBonus bonus;
    int first;
    int gain;
    // Divides the level, so it must not be 0. `FleetCap` has 2 here: it is 1 at levels 0 and 1, 2
    // at levels 2 and 3, and 6 at level 11.
    int levelsPerGain = 1;
};

struct Module {
    ModuleType type;
    const char* tagStem;
    std::vector<Growth> bonuses;
};

const Module Modules[] = {
    {ModuleType::ControlCenter, "Control", {{FleetCap, 1, 1, 2}, {FleetCpuCap, 100, 50}, {ControlModuleLevel, 1, 1}}},
    {ModuleType::ShipYard, "Ship", {{ShipBuildSpeed, 0, 5}, {ShipRepairSpeed, 0, 5}, {ShipHangerSize, 3, 1}}},
    {ModuleType::WorkShop, "WorkShip", {{CraftingSkill, 1, 1}, {SubsystemStorage, 0, 2}}},
    {ModuleType::ResearchLab, "ResearchLab", {{ResearchSpeed, 0, 6}}},
    {ModuleType::DroneBay, "DroneBay", {{DroneSpeed, 0, 4}, {DroneFind, 0, 5}}},
};

MessageDictionary DefineLevel(const Module& module, int level) {
    MessageList bonuses;
    for (const Growth& growth : module.bonuses) {
        // Bonuses form a flat run of pairs, the bonus and then its value. The division drops the
        // remainder before the gain is multiplied, so a value holds still between two gains.
        bonuses.Add(growth.bonus).Add(growth.first + growth.gain * (level / growth.levelsPerGain));
    }
    const int step = level + 1;
    // Ore grows with the square of the step, from 400 at level 0 to 57,600 at level 11. Pyrite
    // starts at 0, so the first level costs ore only, and reaches 15,840.
    Inventory cost("ore", 400 * step * step);
    cost.Inc("pyrite", 120 * level * step);
    return {{"time", 30 * step}, {"cost", cost}, {"bonuses", bonuses}};
}

struct ResearchLine {
    const char* id;
    // Written out for each line because it does not always follow from the id: "trigre" goes with
    // "rtrigr". It also serves as the icon of the whole line, while each level shows `icon`.
    const char* partItem;
    int levels;
    const char* icon;
};

constexpr ResearchLine ResearchLines[] = {
    {"corvettes", "rcovettes", 6, "rcovettes"},
    {"destroyers", "rdestroyers", 6, "rdestroyers"},
    {"battleships", "rbattleships", 6, "rbattleships"},
    {"titans", "rtitans", 6, "rtitans"},
    {"flack", "rflack", 3, "flack"},
    {"pray", "rpray", 3, "pulseray"},
    {"pdef", "rpdef", 3, "aml"},
    {"egen", "regen", 3, "egenerator"},
    {"gauss", "rgauss", 3, "gauss"},
    {"repairweapons", "rrepairweapons", 3, "repairray"},
    {"particle", "rparticle", 3, "particle"},
    {"jav", "rjav", 3, "jav"},
    {"powerarmor", "rpowerarmor", 3, "powerarmor"},
    {"swarm", "rswarm", 3, "swarm"},
    {"minel", "rminel", 3, "minel"},
    {"turtlearmor", "rturtlearmor", 3, "turtlearmor"},
    {"turtleshield", "rturtleshield", 3, "turtleshield"},
    {"fighterbays", "rfighterbays", 3, "fighterbay"},
    {"repd", "rrepd", 3, "repd"},
    {"trigre", "rtrigr", 3, "trigre"},
    {"light", "rlight", 3, "light"},
    {"x10", "rx10", 3, "x10"},
    {"enuke", "renuke", 3, "enuke"},
};

struct BuildingModule {
    const char* id;
    ItemType type;
    /// For a module whose texts are not the usual tags.
    Texts texts;

    /// Small modules fit the buildings around an outpost, and their prefix ends in an "s".
    bool IsSmall() const { return id[2] == 's'; }
};

const BuildingModule BuildingModules[] = {
    {"bm_armc", ItemType::BuildingFitting},
    {"bm_shic", ItemType::BuildingFitting},
    {"bm_dmac", ItemType::BuildingFitting},
    {"bm_shac", ItemType::BuildingFitting},
    {"bt_vulc", ItemType::BuildingTurret},
    {"bt_misc", ItemType::BuildingTurret},
    {"bt_psrc", ItemType::BuildingTurret},
    {"bt_swmc", ItemType::BuildingTurret},
    {"bw_fbc", ItemType::BuildingWeapon},
    {"bw_rrc", ItemType::BuildingWeapon},
    {"bms_armc", ItemType::BuildingFitting},
    {"bms_shic", ItemType::BuildingFitting},
    {"bms_dmac", ItemType::BuildingFitting},
    {"bms_shac", ItemType::BuildingFitting},
    {"bts_vulc", ItemType::BuildingTurret},
    {"bts_misc", ItemType::BuildingTurret, {"{T:Item_bts_mislcName}", "{T:Item_bts_miscDesc}"}},
    {"bts_psrc", ItemType::BuildingTurret},
    {"bts_swmc", ItemType::BuildingTurret},
    {"bws_fbc", ItemType::BuildingWeapon},
    {"bws_rrc", ItemType::BuildingWeapon},
};

MessageDictionary DefineBuilding(BuildingType type) {
    const bool isSmall = BuildingDefinition{.type = type}.IsAuxBuilding();
    MessageList levels;
    // Small buildings have 3 levels and the others 5. The fifth level of a large one costs 200,000
    // ore and 50,000 pyrite, and its "w", "f" and "t" are 2, 3 and 3.
    for (int level = 0; level < (isSmall ? 3 : 5); ++level) {
        const int ore = (isSmall ? 15'000 : 40'000) * (level + 1);
        levels.Add(MessageDictionary{{"c", Price(60 * (level + 1), {{"ore", ore}, {"pyrite", ore / 4}})},
                                     {"w", (level + 1) / 2},
                                     {"f", 1 + level / 2},
                                     {"t", 1 + (level + 1) / 2}});
    }
    MessageList fitting;
    for (const BuildingModule& module : BuildingModules) {
        // A building lists just the modules of its own size, so small and large ones have no
        // module in common.
        if (module.IsSmall() == isSmall) {
            fitting.Add(module.id);
        }
    }
    return {{"t", type}, {"l", levels}, {"m", fitting}};
}

} // namespace

void AddStationModules(CodexDraft& draft) {
    MessageDictionary definitions;
    for (const Module& module : Modules) {
        MessageList levels;
        for (int level = 0; level < ModuleLevels; ++level) {
            levels.Add(DefineLevel(module, level));
        }
        // The id is both the key of the entry and its "_id" field, while the texts go by
        // `tagStem`, which can differ from it.
        const std::string id = EnumName(module.type);
        const std::string stem = std::string("Module_") + module.tagStem;
        definitions.Add(
            id, MessageDictionary{
                    {"_id", id}, {"name", Tag(stem + "Title")}, {"desc", Tag(stem + "Desc")}, {"levels", levels}});
    }
    draft.sections.Add("moduleDefinitions", std::move(definitions));
}

void AddResearch(CodexDraft& draft) {
    MessageList definitions;
    for (const ResearchLine& line : ResearchLines) {
        // The part is registered as an item before the line that names it as its icon, with the
        // part's id given twice.
        draft.AddItem(line.partItem, line.partItem, TagsOf(Format("Item_{0}", line.partItem)), ItemType::Research);
        const Texts texts = TagsOf(Format("Research_{0}", line.id));
        MessageList levels;
        for (int level = 0; level < line.levels; ++level) {
            const int step = level + 1;
            levels.Add(MessageDictionary{
                {"c", Price(45 * step, {{"ore", 750 * step * step}, {"helium3", 150 * step}})},
                {"p", 5 * step},
                {"n", texts.name},
                {"d", Tag(Format("Research_{0}{1}Desc", line.id, level))},
                {"i", line.icon},
            });
        }
        definitions.Add(MessageDictionary{
            {"_id", line.id}, {"n", texts.name}, {"d", texts.description}, {"i", line.partItem}, {"l", levels}});
    }
    draft.sections.Add("researchDefinitions", std::move(definitions));
}

void AddBuildings(CodexDraft& draft) {
    MessageList modules;
    for (const BuildingModule& module : BuildingModules) {
        // A row that leaves its texts out has an empty name, which selects the usual tags made
        // from the id.
        draft.AddItem(module.id, module.id,
                      module.texts.name.empty() ? TagsOf(Format("Item_{0}", module.id)) : module.texts, module.type);
        // Helium-3 is a sixth of the ore: 1000 for a small module and 3000 for a large one.
        const int ore = module.IsSmall() ? 6000 : 18'000;
        modules.Add(MessageDictionary{
            {"_id", module.id}, {"cost", Price(45, {{"ore", ore}, {"helium3", ore / 6}})}, {"max", 2}});
    }
    // The language packs have no names for the other two, which players never build.
    using enum BuildingType;
    const std::array buildable{Outpost, CoreOutpost, PrimaryOutpost, AsteroidMine, ShieldGenerator, DefenseHanger};
    draft.sections.Add("buildings", MessageDictionary{{"modules", modules},
                                                      {"citadels", MessageList::From(buildable, DefineBuilding)}});
}

} // namespace Com::Brenmoor::Talvane::Sandbox
