/*
 * Gives each battle order an opcode and a small body of ids, built by Create. Nothing is checked
 * here, and an id that was not set goes out as 0.
 */
#pragma once

#include "client/requests/EmptyRequest.h"

// Orders for a battle server. It answers none of them: their effects show in the battle's stream.
namespace Com::Brenmoor::Talvane {

using UnobserveBattleRequest = EmptyRequest<Opcode::UnobserveBattle>;
using CallForAidRequest = EmptyRequest<Opcode::CallForAid>;

// The target is a point on the map here, while the attack, target and support orders send an id
// under the same key.
struct MoveRequest {
    static constexpr Opcode Command = Opcode::Move;
    int ship_id = 0;
    Vector2 target;

    MessageDictionary Create() const { return {{"ship_id", ship_id}, {"target", target}}; }
};

/// `hardpoint` is the index of the selected weapon.
struct AttackRequest {
    static constexpr Opcode Command = Opcode::Attack;
    int ship_id = 0;
    int target = 0;
    int hardpoint = 0;

    MessageDictionary Create() const { return {{"ship_id", ship_id}, {"target", target}, {"hardpoint", hardpoint}}; }
};

// The key ends in a capital D, unlike the battleId of GetBattleStatusRequest.
struct ObserveBattleRequest {
    static constexpr Opcode Command = Opcode::ObserveBattle;
    std::string battleID;

    MessageDictionary Create() const { return {{"battleID", battleID}}; }
};

struct TargetRequest {
    static constexpr Opcode Command = Opcode::Target;
    int ship_id = 0;
    int target = 0;

    MessageDictionary Create() const { return {{"ship_id", ship_id}, {"target", target}}; }
};

// Names the ship but no subsystem, so the message cannot choose between several.
struct ActivateSubsystemRequest {
    static constexpr Opcode Command = Opcode::ActivateSubsystem;
    int ship_id = 0;

    MessageDictionary Create() const { return {{"ship_id", ship_id}}; }
};

struct DeactivateSubsystemRequest {
    static constexpr Opcode Command = Opcode::DeactivateSubsystem;
    int ship_id = 0;

    MessageDictionary Create() const { return {{"ship_id", ship_id}}; }
};

// Has the same body as TargetRequest; only the opcode tells them apart.
struct SupportRequest {
    static constexpr Opcode Command = Opcode::Support;
    int ship_id = 0;
    int target = 0;

    MessageDictionary Create() const { return {{"ship_id", ship_id}, {"target", target}}; }
};

} // namespace Com::Brenmoor::Talvane
