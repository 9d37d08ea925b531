/*
 * Builds a region entity from its wire record and answers for its pose and its components. The
 * optional members alone say which components exist: the record's flags serve only while reading,
 * and ComponentFlags derives them anew, so a removal shows at once.
 */
#include "world/regions/RegionEntity.h"

#include "base/Format.h"
#include "world/regions/ComponentRecordReader.h"

#include <utility>

namespace Com::Brenmoor::Talvane {

using enum RegionEntityComponentType;

RegionEntity RegionEntity::Read(const MessageList& record) {
    ComponentRecordReader<RegionEntityComponentType> components(record);
    // The reader moves on only for a component whose flag is set, so these lines have to keep the
    // wire order. Flags of 33, Fleet and Building, take the core from slot 1, the fleet from 2 and
    // the building from 3.
    return {
        .CoreComponent = components.Next<RegionEntityCoreComponent>(),
        .FleetComponent = components.NextIf<RegionEntityFleetComponent>(Fleet),
        .MovementComponent = components.NextIf<RegionEntityMovementComponent>(Movement),
        .ResourceComponent = components.NextIf<RegionEntityResourceComponent>(Resource),
        .BuildingComponent = components.NextIf<RegionEntityBuildingComponent>(Building),
        .BattleComponent = components.NextIf<RegionEntityBattleComponent>(Battle),
        .AnimationComponent = components.NextIf<RegionEntityAnimationComponent>(Animation),
        .SalvageComponent = components.NextIf<RegionEntitySalvageComponent>(Hacking),
        .ShieldComponent = components.NextIf<RegionEntityShieldComponent>(Shield),
        .BountyComponent = components.NextIf<RegionBountyComponent>(Bounty),
    };
}

RegionEntityComponentType RegionEntity::ComponentFlags() const {
    return (FleetComponent ? Fleet : None) | (MovementComponent ? Movement : None) |
           (ResourceComponent ? Resource : None) | (BuildingComponent ? Building : None) |
           (BattleComponent ? Battle : None) | (AnimationComponent ? Animation : None) |
           (SalvageComponent ? Hacking : None) | (ShieldComponent ? Shield : None) | (BountyComponent ? Bounty : None);
}

Vector2 RegionEntity::InterpolatedPosition(DateTime timeStamp) const {
    // The moving pose is not copied into the core. After the movement is removed, this returns
    // whatever position the core holds.
    return MovementComponent ? MovementComponent->GetPosition(timeStamp) : CoreComponent.position;
}

float RegionEntity::InterpolatedRotation(DateTime timeStamp) const {
    return MovementComponent ? MovementComponent->GetRotation(timeStamp) : CoreComponent.rotation;
}

bool RegionEntity::Remove(RegionEntityComponentType componentType) {
    // Compares the whole value, so a combination such as Movement | Bounty removes nothing and
    // returns false.
    switch (componentType) {
    case Movement:
        // The exchange empties the member and hands back its old value, so a second call returns
        // false.
        return std::exchange(MovementComponent, std::nullopt).has_value();
    case Animation:
        return std::exchange(AnimationComponent, std::nullopt).has_value();
    case Bounty:
        return std::exchange(BountyComponent, std::nullopt).has_value();
    default:
        return false;
    }
}

std::string RegionEntity::ToString() const {
    // Prints the core's position, not the interpolated one, even while the entity moves.
    return Format("[RegionEntity Id:{0:N0} Owner:\"{1}\" VisualType:{2} Position:{3:N2},{4:N2} Flags:{5}]", Id(),
                  CoreComponent.owner, VisualType(), Position().x, Position().y, FlagNames(ComponentFlags()));
}

} // namespace Com::Brenmoor::Talvane
