/*
 * Decodes the region pushes, whose fields are found by short string keys and not by position as in
 * the component records. Each `Read` builds one payload and changes nothing else. The keys have
 * meaning only within their own message: "a" is an amount in one and an animation in another, and
 * "m" is a maximum or a list of modules. Check the message in question before reusing or renaming
 * a key.
 */
#include "world/regions/RegionPayloads.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// A new totem arrives whole under "d"; the other totem messages refer to it by its id under "i".
AddTotemPayload AddTotemPayload::Read(const MessageDictionary& message) {
    return {.totem = message.Required<Shared<RegionTotem>>("d")};
}

RemoveTotemPayload RemoveTotemPayload::Read(const MessageDictionary& message) {
    return {.totemId = message.Required<int>("i")};
}

TotemBattleUpdatePayload TotemBattleUpdatePayload::Read(const MessageDictionary& message) {
    return {.totemId = message.Required<int>("i"), .overview = message.Required<BattleOverview>("o")};
}

AddEntityPayload AddEntityPayload::Read(const MessageDictionary& message) {
    return {
        .entity = message.Required<Shared<RegionEntity>>("d"),
        .reason = message.Required<AddEntityReason>("r"),
    };
}

RemoveEntityPayload RemoveEntityPayload::Read(const MessageDictionary& message) {
    return {.entityId = message.Required<int>("i"), .reason = message.Required<RemoveEntityReason>("r")};
}

// Fills the same struct as `RegionEntityMovementComponent::Read`, but from keys, so a new field of
// the course has to be added in both places. For an orbit, "ex" and "ey" hold the centre and "ea"
// the end of the first revolution.
MoveEntityPayload MoveEntityPayload::Read(const MessageDictionary& message) {
    return {.entityId = message.Required<int>("i"),
            .movement = {
                .type = message.Required<RegionEntityMovementComponent::MovementType>("t"),
                .startAt = message.Required<DateTime>("sa"),
                .endAt = message.Required<DateTime>("ea"),
                .startPosition = {message.Required<float>("sx"), message.Required<float>("sy")},
                .endPosition = {message.Required<float>("ex"), message.Required<float>("ey")},
            }};
}

UpdateResourcesPayload UpdateResourcesPayload::Read(const MessageDictionary& message) {
    return {.entityId = message.Required<int>("i"), .amount = message.Required<int>("a")};
}

// `BattleFlags` are not part of this message, so it brings no news of an entity's `NamedTarget`
// flag.
UpdateBattlePayload UpdateBattlePayload::Read(const MessageDictionary& message) {
    return {
        .entityId = message.Required<int>("i"),
        .strength = message.Required<int>("s"),
        .battleId = message.Optional<std::string>("b"),
        .protectUntil = message.Required<DateTime>("p"),
    };
}

// One byte on the wire, as in `RegionEntityAnimationComponent::Read`; the two must agree on that
// width.
SetAnimationPayload SetAnimationPayload::Read(const MessageDictionary& message) {
    return {
        .entityId = message.Required<int>("i"),
        .animation = RegionEntityAnimationType{message.Required<std::uint8_t>("a")},
        .targetId = message.Required<int>("t"),
    };
}

// Reading a byte before the conversion limits the component to the values 0 to 255.
RemoveComponentPayload RemoveComponentPayload::Read(const MessageDictionary& message) {
    return {
        .entityId = message.Required<int>("i"),
        .component = RegionEntityComponentType{message.Required<std::uint8_t>("c")},
    };
}

// The maximum comes along with the strength, so both sides of `Percent` can be taken from one
// message.
UpdateShieldPayload UpdateShieldPayload::Read(const MessageDictionary& message) {
    return {
        .entityId = message.Required<int>("i"),
        .strength = message.Required<int>("s"),
        .strengthMax = message.Required<int>("m"),
    };
}

// A null leaves `corporationId` empty, which stands for an entity without a corporation.
ChangeCorporationPayload ChangeCorporationPayload::Read(const MessageDictionary& message) {
    return {.entityId = message.Required<int>("i"), .corporationId = message.Nullable<std::string>("c")};
}

UpdateBountyPayload UpdateBountyPayload::Read(const MessageDictionary& message) {
    return {.entityId = message.Required<int>("i"), .amount = message.Required<int>("a")};
}

BuildingUpdatePayload BuildingUpdatePayload::Read(const MessageDictionary& message) {
    return {
        .entityId = message.Required<int>("i"),
        .level = message.Required<int>("l"),
        .modules = message.Required<std::vector<std::string>>("m"),
    };
}

} // namespace Com::Brenmoor::Talvane
