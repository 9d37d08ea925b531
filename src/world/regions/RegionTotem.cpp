/*
 * Builds a totem from a record that holds a core part and up to three optional parts. Which
 * optionals are filled is the only record of what a totem marks: `ComponentFlags` derives the
 * flags from them, and `HasInfluenceAt` checks for one before it measures a distance.
 */
#include "world/regions/RegionTotem.h"

#include "base/Format.h"
#include "world/regions/ComponentRecordReader.h"

namespace Com::Brenmoor::Talvane {

using enum RegionTotemComponentType;

RegionTotemCoreComponent RegionTotemCoreComponent::Read(const MessageList& record) {
    return {
        .id = record.Required<int>(0),
        .position = {record.Required<float>(1), record.Required<float>(2)},
        .range = record.Required<float>(3),
    };
}

RegionTotemBattleComponent RegionTotemBattleComponent::Read(const MessageList& record) {
    return {.overview = record.Required<BattleOverview>(0)};
}

// Both times arrive as Unix timestamps, unlike the `DateTime` fields of the entity components.
RegionTotemInvasionComponent RegionTotemInvasionComponent::Read(const MessageList& record) {
    return {
        .startAt = record.Item(0).AsUnixTimeStamp(),
        .endAt = record.Item(1).AsUnixTimeStamp(),
    };
}

RegionTotemInfluenceAreaComponent RegionTotemInfluenceAreaComponent::Read(const MessageList& record) {
    return {.corporationId = record.Item(0).AsNullable<std::string>(),
            .name = record.Item(1).AsNullable<std::string>()};
}

// The reader is advanced by each call, and braced initialisers run from top to bottom. The order
// of the members in the struct is therefore the order of reading, and moving one would move its
// read too.
RegionTotem RegionTotem::Read(const MessageList& record) {
    ComponentRecordReader<RegionTotemComponentType> components(record);
    return {
        .CoreComponent = components.Next<RegionTotemCoreComponent>(),
        .BattleComponent = components.NextIf<RegionTotemBattleComponent>(Battle),
        .InvasionComponent = components.NextIf<RegionTotemInvasionComponent>(XenoInvasion),
        .InfluenceAreaComponent = components.NextIf<RegionTotemInfluenceAreaComponent>(InfluenceArea),
    };
}

// A battle inside an area of influence gives 1 | 4 = 5.
RegionTotemComponentType RegionTotem::ComponentFlags() const {
    return (BattleComponent ? Battle : None) | (InvasionComponent ? XenoInvasion : None) |
           (InfluenceAreaComponent ? InfluenceArea : None);
}

// An area that nobody holds counts as well, since `corporationId` is not looked at.
bool RegionTotem::HasInfluenceAt(Vector2 point) const {
    return HasInfluenceAreaComponent() && glm::distance(Position(), point) < CoreComponent.range;
}

std::string RegionTotem::ToString() const {
    return Format("[RegionTotem Id:{0:N0} Position:{1:N2},{2:N2} Flags:{3}]", Id(), Position().x, Position().y,
                  FlagNames(ComponentFlags()));
}

} // namespace Com::Brenmoor::Talvane
