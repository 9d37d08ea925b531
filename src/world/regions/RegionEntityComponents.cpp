/*
 * Turns positional records into the typed components of a region entity. Each `Read` takes one
 * list and fills its struct by index, so the order of the slots is the format, and a shifted index
 * would fill the wrong field. Text that may be null goes into an optional, and `IsInBattle` relies
 * on that: an empty `battleId` means no battle. The remaining methods derive their answers from
 * fields already read.
 */
#include "world/regions/RegionEntityComponents.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// The position takes two slots, 2 and 3, which puts the rotation at 4.
RegionEntityCoreComponent RegionEntityCoreComponent::Read(const MessageList& record) {
    return {
        .id = record.Required<int>(0),
        .visualType = record.Required<RegionVisualType>(1),
        .position = {record.Required<float>(2), record.Required<float>(3)},
        .rotation = record.Required<float>(4),
        .owner = record.Item(5).AsNullable<std::string>(),
        .corporationId = record.Item(6).AsNullable<std::string>(),
    };
}

// The whole record is the list of ships, so it has no slot for another field.
RegionEntityFleetComponent RegionEntityFleetComponent::Read(const MessageList& record) {
    return {.ships = record.To<ShipLiteInfo>()};
}

RegionEntityResourceComponent RegionEntityResourceComponent::Read(const MessageList& record) {
    return {
        .resource = record.Required<RegionEntityResourceType>(0),
        .richness = record.Required<RegionEntityResourceRichness>(1),
        .amount = record.Required<int>(2),
    };
}

RegionEntityBuildingComponent RegionEntityBuildingComponent::Read(const MessageList& record) {
    return {.level = record.Required<int>(0), .modules = record.Required<std::vector<std::string>>(1)};
}

RegionEntityBattleComponent RegionEntityBattleComponent::Read(const MessageList& record) {
    return {
        .flags = record.Required<BattleFlags>(0),
        .strength = record.Required<int>(1),
        .battleId = record.Item(2).AsNullable<std::string>(),
        .protectUntil = record.Required<DateTime>(3),
    };
}

bool RegionEntityBattleComponent::NamedTarget() const {
    return HasFlag(flags, BattleFlags::NamedTarget);
}

// The last value is computed, not read: strength 1 prints as not attackable even outside a battle,
// because `CanBeAttacked` needs more than 1.
std::string RegionEntityBattleComponent::ToString() const {
    return Format("[BattleComponent strength:{0:N0} battleId:{1} CanBeAttacked:{2}]", strength, battleId,
                  CanBeAttacked());
}

// The type travels as one byte and is widened to the enum's 32 bits.
RegionEntityAnimationComponent RegionEntityAnimationComponent::Read(const MessageList& record) {
    return {
        .animation = RegionEntityAnimationType{record.Required<std::uint8_t>(0)},
        .targetEntity = record.Required<int>(1),
    };
}

RegionEntitySalvageComponent RegionEntitySalvageComponent::Read(const MessageList& record) {
    return {.type = record.Required<SalvageRewardType>(0), .difficulty = record.Required<int>(1)};
}

RegionEntityShieldComponent RegionEntityShieldComponent::Read(const MessageList& record) {
    return {.strength = record.Required<int>(0), .strengthMax = record.Required<int>(1)};
}

// 5,000 of 10,000 gives 0.5, and an overcharged 12,000 gives 1.2, so callers must allow for more
// than 1.
float RegionEntityShieldComponent::Percent() const {
    return Ratio(strength, strengthMax);
}

RegionBountyComponent RegionBountyComponent::Read(const MessageList& record) {
    return {.amount = record.Required<int>(0)};
}

} // namespace Com::Brenmoor::Talvane
