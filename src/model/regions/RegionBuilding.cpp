/*
 * Reads region buildings and looks up their properties in the codex by type and level. Only the
 * type and level are held here, so slot counts and costs follow whatever codex is loaded. Call
 * `IsKnown` before asking for slot counts of a building that came from the server, since a type or
 * level outside the codex makes them throw.
 */
#include "model/regions/RegionBuilding.h"

#include "base/Strings.h"
#include "base/Uuid.h"
#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

namespace {

// Returns a copy, because the handle from `Definition()` is a temporary that ends with the
// statement. A negative level turns into a huge index, so `at` rejects it just as it does one past
// the end.
BuildingLevelDefinition LevelOf(const RegionBuilding& building, int level) {
    return building.Definition()->levels.at(static_cast<std::size_t>(level));
}

} // namespace

// Absent ids become empty strings, so a building read without one does not get a generated id.
// `parent_id` stays optional because `IsParent` tests for its absence.
RegionBuilding RegionBuilding::Read(const MessageDictionary& message) {
    return {
        ._id = message.Nullable<std::string>("i").value_or(""),
        .parent_id = message.Nullable<std::string>("pid"),
        .dateAdded = message.Required<DateTime>("d"),
        .type = message.Required<BuildingType>("t"),
        .regionId = message.Nullable<std::string>("r").value_or(""),
        .position = message.Required<Vector2>("p"),
        .name = message.Required<std::string>("n"),
        .level = message.Required<int>("l"),
        .corporationId = message.Nullable<std::string>("cid").value_or(""),
        .weapons = message.Item("wm").ToStringList(),
        .fittings = message.Item("fm").ToStringList(),
        .turrets = message.Item("tm").ToStringList(),
    };
}

std::string RegionBuilding::GenerateId() {
    return Strings::Replace(NewUuid(), "-", "");
}

Shared<ItemDefinition> RegionBuilding::GetModuleDefinition(const std::string& moduleId) {
    if (moduleId.empty()) {
        return {};
    }
    return CodexDefinition::GetItemDefinition(moduleId);
}

// `Find` gives a pointer to the codex's own handle, or null; the handle is copied out so that the
// caller shares the definition.
Shared<ItemDefinition> RegionBuilding::FindModuleDefinition(const std::string& moduleId) {
    const Shared<ItemDefinition>* found = moduleId.empty() ? nullptr : CodexDefinition::instance->items.Find(moduleId);
    return found ? *found : Shared<ItemDefinition>();
}

// The handle is tested first, as the level check goes through it. With 5 levels, 0 to 4 are known
// and 5 is not.
bool RegionBuilding::IsKnown() const {
    const Shared<BuildingDefinition> definition = Definition();
    return definition && level >= 0 && level < std::ssize(definition->levels);
}

Shared<BuildingDefinition> RegionBuilding::Definition() const {
    return CodexDefinition::instance->buildings->GetBuilding(type);
}

// A count and not an index: the last valid `level` is one less.
int RegionBuilding::MaxLevel() const {
    return static_cast<int>(Definition()->levels.size());
}

std::optional<Cost> RegionBuilding::UpgradeCost() const {
    return Definition()->UpgradeCostForLevel(level + 1);
}

int RegionBuilding::MaxWeapons() const {
    return LevelOf(*this, level).weaponSlots;
}

int RegionBuilding::MaxFittings() const {
    return LevelOf(*this, level).fittingSlots;
}

int RegionBuilding::MaxTurrets() const {
    return LevelOf(*this, level).turretSlots;
}

// Does not use the present level, so it also works for a building whose own level is out of range.
// With 5 levels it reads index 4.
int RegionBuilding::TotalWeapons() const {
    return LevelOf(*this, MaxLevel() - 1).weaponSlots;
}

int RegionBuilding::TotalFittings() const {
    return LevelOf(*this, MaxLevel() - 1).fittingSlots;
}

int RegionBuilding::TotalTurrets() const {
    return LevelOf(*this, MaxLevel() - 1).turretSlots;
}

} // namespace Com::Brenmoor::Talvane
