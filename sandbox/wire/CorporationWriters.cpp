/*
 * Turns corporation, war and region overview records into messages, field by field. Most become
 * dictionaries with short keys, while overview items and areas become plain lists whose values are
 * known by position. The public overloads hand nested records to the local writers, through
 * MessageList::From for lists and WriteOptional for parts that may be absent. No state is kept
 * between calls. A key or position changed here has to change in the matching reader too.
 */
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

MessageDictionary WriteMember(const CorporationMember& member) {
    return {
        {"i", member._id},
        {"r", member.rank},
        {"s", member.score},
        {"d", member.dateJoined},
    };
}

MessageDictionary WriteSide(const CorporationDiplomacy::Side& side) {
    return {{"i", side.corporation_id}, {"s", side.state}, {"u", side.lastUpdate}};
}

// Short keys have a meaning per record, not a shared one: "s" is the list of sides here, the state
// inside a side, and the score inside a member.
MessageDictionary WriteDiplomacy(const CorporationDiplomacy& relation) {
    return {
        {"ps", relation.previousState}, {"ns", relation.nextState},
        {"d", relation.stateTime},      {"s", MessageList::From(relation.sides, WriteSide)},
        {"si", relation.stateId},
    };
}

MessageDictionary WriteUpgrade(const RegionBuildingLevelProject& work) {
    return {{"buildingId", work.buildingId}, {"level", work.level}};
}

MessageDictionary WriteFitting(const RegionBuildingModuleProject& work) {
    return {{"buildingId", work.buildingId}, {"moduleId", work.moduleId}, {"slot", work.slot}};
}

MessageDictionary WriteConstruction(const RegionBuildingCreateProject& work) {
    return {{"parentBuildingId", work.parentBuildingId}, {"buildingType", work.buildingType}};
}

// The last three entries describe the kinds of building work. WriteOptional puts null under the
// key of a detail that is absent, and nothing here checks the details against the type.
MessageDictionary WriteProject(const CorporationProject& project) {
    return {
        {"_id", project._id},
        {"dateAdded", project.dateAdded},
        {"type", project.type},
        {"owner", project.owner},
        {"cost", project.cost},
        {"items", project.items},
        {"production", ToMessage(project.production)},
        {"buildingLevelProject", WriteOptional(project.buildingLevelProject, WriteUpgrade)},
        {"buildingModuleProject", WriteOptional(project.buildingModuleProject, WriteFitting)},
        {"buildingCreateProject", WriteOptional(project.buildingCreateProject, WriteConstruction)},
    };
}

// Serves both sides of a war, so sideA and sideB carry the same keys and a new statistic needs
// adding once.
MessageDictionary WriteWarSide(const WarSideStats& side) {
    return {
        {"_id", side._id},
        {"ouD", side.outpostDefenses},
        {"ouA", side.outpostAttacks},
        {"baV", side.battleVictory},
        {"baD", side.battleDefeat},
        {"cD", side.corvettesDestroyed},
        {"dD", side.destroyersDestroyed},
        {"bD", side.battleshipsDestroyed},
        {"tD", side.titansDestroyed},
        {"oD", side.otherDestroyed},
        {"s", side.warScore},
    };
}

MessageDictionary WriteControl(const RegionControlInfo::CorporationControl& share) {
    return {{"corporationId", share.corporationId}, {"control", share.control}, {"controlScore", share.controlScore}};
}

// Reached through WriteOptional, so a region without restrictions gets null under "br" instead of
// a set of zero limits.
MessageDictionary WriteBattleLimits(const RegionBattleRestrictions& limits) {
    return {
        {"mas", limits.MinPercentDifferenceForAttackSmaller},
        {"mal", limits.MinPercentDifferenceForAttackLarger},
        {"minl", limits.MinStrengthLimit},
        {"maxl", limits.MaxStrengthLimit},
    };
}

// An empty id stands for an empty slot and becomes a default entry instead of being dropped, so
// the index still tells the slot. The ids "a", "" and "b" give three entries, with "b" still at
// index 2.
MessageList WriteSlots(const std::vector<std::string>& modules) {
    return MessageList::From(modules, [](const std::string& id) { return id.empty() ? MessageEntry() : id; });
}

} // namespace

// Buildings have a public overload, which ToMessage finds by type. Members, projects and diplomacy
// have local writers, which must be named.
MessageDictionary ToMessage(const Corporation& corporation) {
    return {
        {"_id", corporation._id},
        {"dateAdded", corporation.dateAdded},
        {"design", corporation.design},
        {"description", corporation.description},
        {"message", corporation.message},
        {"members", MessageList::From(corporation.members, WriteMember)},
        {"buildings", ToMessage(corporation.buildings)},
        {"projects", MessageList::From(corporation.projects, WriteProject)},
        {"diplomacy", MessageList::From(corporation.diplomacy, WriteDiplomacy)},
    };
}

// The member count is its own stored field and is not derived from the members, which go out as
// stored, without WriteMember.
MessageDictionary ToMessage(const CorporationProfile& profile) {
    return {
        {"_id", profile._id},
        {"dateAdded", profile.dateAdded},
        {"memberCount", profile.memberCount},
        {"score", profile.score},
        {"owner", profile.owner},
        {"description", profile.description},
        {"design", profile.design},
        {"members", profile.members},
        {"sectorCount", profile.sectorCount},
        {"alliances", profile.alliances},
        {"wars", profile.wars},
    };
}

MessageDictionary ToMessage(const WarStats& war) {
    return {
        {"_id", war._id},
        {"sideA", WriteWarSide(war.sideA)},
        {"sideB", WriteWarSide(war.sideB)},
        {"dateStated", war.dateStated},
        {"dateEnded", war.dateEnded},
    };
}

// Weapons, fittings and turrets stay in three separate lists, so a slot index counts within its
// own list.
MessageDictionary ToMessage(const RegionBuilding& building) {
    return {
        {"i", building._id},
        {"d", building.dateAdded},
        {"t", building.type},
        {"l", building.level},
        {"r", building.regionId},
        {"p", building.position},
        {"cid", building.corporationId},
        {"pid", building.parent_id},
        {"wm", WriteSlots(building.weapons)},
        {"fm", WriteSlots(building.fittings)},
        {"tm", WriteSlots(building.turrets)},
        {"n", building.name},
    };
}

MessageDictionary ToMessage(const RegionControlInfo& control) {
    return {{"topCorps", MessageList::From(control.topCorps, WriteControl)}};
}

// Items and areas are written by the positional overloads below, while the region around them uses
// keys.
MessageDictionary ToMessage(const RegionOverview& region) {
    return {
        {"i", region._id},
        {"x", region.X},
        {"y", region.Y},
        {"wr", region.requiresWarpKey},
        {"items", ToMessage(region.items)},
        {"areas", ToMessage(region.areas)},
        {"r", region.restriction},
        {"br", WriteOptional(region.battleRestrictions, WriteBattleLimits)},
        {"rc", ToMessage(region.regionControl)},
        {"f", region.flags},
    };
}

MessageDictionary ToMessage(const WarpAccess& access) {
    return {
        {"ri", access.regionId},
        {"ds", access.startDate},
        {"de", access.endDate},
        {"wk", access.warpKeyId},
    };
}

// The null holds index 5, which keeps the alert state at index 6. Without it the alert state would
// move to index 5 and be taken for another value.
MessageList ToMessage(const RegionOverviewItem& item) {
    return {item.id, item.itemType, item.position.x, item.position.y, item.corporationId, nullptr, item.alertState};
}

// The order differs from that of an item: the corporation is at index 3 here, but at index 4
// there. The two lists can't share a reader.
MessageList ToMessage(const RegionOverviewArea& area) {
    return {area.id, area.position.x, area.position.y, area.corporationId, area.range, area.name};
}

} // namespace Com::Brenmoor::Talvane::Sandbox
