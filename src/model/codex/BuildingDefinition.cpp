/*
 * Reads a kind of building with its levels and answers questions about its type and upgrade
 * prices. The level passed in is a zero-based index into the list of levels.
 */
#include "model/codex/BuildingDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

BuildingLevelDefinition BuildingLevelDefinition::Read(const MessageDictionary& message) {
    return {
        .upgradeCost = message.Required<Cost>("c"),
        .weaponSlots = message.Required<int>("w"),
        .fittingSlots = message.Required<int>("f"),
        .turretSlots = message.Required<int>("t"),
    };
}

BuildingDefinition BuildingDefinition::Read(const MessageDictionary& message) {
    return {
        .type = message.Required<BuildingType>("t"),
        .levels = message.Required<std::vector<BuildingLevelDefinition>>("l"),
        .modules = message.Required<std::vector<std::string>>("m"),
    };
}

bool BuildingDefinition::IsAuxBuilding() const {
    using enum BuildingType;
    return type != Outpost && type != CoreOutpost && type != PirateStation && type != PrimaryOutpost;
}

std::optional<Cost> BuildingDefinition::UpgradeCostForLevel(int level) const {
    // With three levels, 2 yields the last cost and 3 yields nothing. std::ssize keeps the
    // comparison signed, so -1 passes this test and makes at() throw.
    if (level >= std::ssize(levels)) {
        return std::nullopt;
    }
    return levels.at(level).upgradeCost;
}

} // namespace Com::Brenmoor::Talvane
