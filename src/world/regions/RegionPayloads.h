/*
 * Declares one plain struct for each push, pairing the opcode that identifies it with a static
 * `Read` that decodes it. Opcodes 180 to 182 concern totems and 200 to 210 concern entities. The
 * add messages carry a whole object, while the others carry an id and just the values that the
 * message is about. The structs only transport data; applying them to a region is left to their
 * receiver.
 */
#pragma once

#include "base/Shared.h"
#include "net/messaging/MessageFwd.h"
#include "world/regions/RegionEntity.h"
#include "world/regions/RegionTotem.h"

namespace Com::Brenmoor::Talvane {

// The pushes with which the region server keeps the client's picture of a region current, each with its opcode.

enum class AddEntityReason : std::uint8_t { None = 0, Warp = 1 };
// These numbers are read straight from the message, so renumbering them would change the meaning
// of what the server sends.
enum class RemoveEntityReason : std::uint8_t { None = 0, Warp = 1, Destroyed = 2 };

struct AddTotemPayload {
    static constexpr std::uint8_t OpCode = 180;

    Shared<RegionTotem> totem;

    static AddTotemPayload Read(const MessageDictionary& message);
};

struct RemoveTotemPayload {
    static constexpr std::uint8_t OpCode = 181;

    int totemId = 0;

    static RemoveTotemPayload Read(const MessageDictionary& message);
};

// Brings a complete `BattleOverview`, the type that `RegionTotemBattleComponent` holds, and not
// single changed fields.
struct TotemBattleUpdatePayload {
    static constexpr std::uint8_t OpCode = 182;

    int totemId = 0;
    BattleOverview overview;

    static TotemBattleUpdatePayload Read(const MessageDictionary& message);
};

struct AddEntityPayload {
    static constexpr std::uint8_t OpCode = 200;

    Shared<RegionEntity> entity;
    AddEntityReason reason{};

    static AddEntityPayload Read(const MessageDictionary& message);
};

struct RemoveEntityPayload {
    static constexpr std::uint8_t OpCode = 201;

    int entityId = 0;
    RemoveEntityReason reason{};

    static RemoveEntityPayload Read(const MessageDictionary& message);
};

struct MoveEntityPayload {
    static constexpr std::uint8_t OpCode = 202;

    int entityId = 0;
    // A complete course with its own times, from which the pose at any moment can be computed
    // without a further push.
    RegionEntityMovementComponent movement;

    static MoveEntityPayload Read(const MessageDictionary& message);
};

// There is no field for the kind of resource or its richness; only the amount is sent.
struct UpdateResourcesPayload {
    static constexpr std::uint8_t OpCode = 203;

    int entityId = 0;
    int amount = 0;

    static UpdateResourcesPayload Read(const MessageDictionary& message);
};

struct UpdateBattlePayload {
    static constexpr std::uint8_t OpCode = 204;

    int entityId = 0;
    int strength = 0;
    // Empty when there is no battle, the same rule that `RegionEntityBattleComponent::IsInBattle`
    // applies.
    std::optional<std::string> battleId;
    DateTime protectUntil;

    static UpdateBattlePayload Read(const MessageDictionary& message);
};

struct SetAnimationPayload {
    static constexpr std::uint8_t OpCode = 205;

    int entityId = 0;
    // The empty braces give 0, which is `Mining` and not a neutral value, so a default-made
    // payload already names an animation.
    RegionEntityAnimationType animation{};
    // The counterpart of `targetEntity` in `RegionEntityAnimationComponent`.
    int targetId = 0;

    static SetAnimationPayload Read(const MessageDictionary& message);
};

/// The component travels as one byte, so `Bounty` cannot be named: it arrives as `None`.
struct RemoveComponentPayload {
    static constexpr std::uint8_t OpCode = 206;

    int entityId = 0;
    RegionEntityComponentType component{};

    static RemoveComponentPayload Read(const MessageDictionary& message);
};

struct UpdateShieldPayload {
    static constexpr std::uint8_t OpCode = 207;

    int entityId = 0;
    int strength = 0;
    // Starts at 0 here but at 10,000 in `RegionEntityShieldComponent`; `Read` sets it in both.
    int strengthMax = 0;

    static UpdateShieldPayload Read(const MessageDictionary& message);
};

struct ChangeCorporationPayload {
    static constexpr std::uint8_t OpCode = 208;

    int entityId = 0;
    std::optional<std::string> corporationId;

    static ChangeCorporationPayload Read(const MessageDictionary& message);
};

struct UpdateBountyPayload {
    static constexpr std::uint8_t OpCode = 209;

    int entityId = 0;
    int amount = 0;

    static UpdateBountyPayload Read(const MessageDictionary& message);
};

// Holds both fields of `RegionEntityBuildingComponent`, so a field added there may be needed here
// too.
struct BuildingUpdatePayload {
    static constexpr std::uint8_t OpCode = 210;

    int entityId = 0;
    int level = 0;
    std::vector<std::string> modules;

    static BuildingUpdatePayload Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
