/*
 * Builds the queries for recorded battles, by replay, player, corporation or type, and the one for
 * a running battle. None of them has a limit or a page, so the length of a list is not the
 * sender's to choose.
 */
#pragma once

#include "client/requests/EmptyRequest.h"

// What the station server knows of battles, running or recorded.
namespace Com::Brenmoor::Talvane {

using BattleReplaysGetTopRequest = EmptyRequest<Opcode::BattleReplaysGetTop>;

struct BattleReplaysGetSingleRequest {
    static constexpr Opcode Command = Opcode::BattleReplaysGetSingle;
    std::string replayId;

    MessageDictionary Create() const { return {{"replayId", replayId}}; }
};

struct BattleReplaysGetPlayerRequest {
    static constexpr Opcode Command = Opcode::BattleReplaysGetPlayer;
    std::string playerId;

    MessageDictionary Create() const { return {{"playerId", playerId}}; }
};

struct BattleReplaysGetCorporationRequest {
    static constexpr Opcode Command = Opcode::BattleReplaysGetCorporation;
    std::string corporationId;

    MessageDictionary Create() const { return {{"corporationId", corporationId}}; }
};

// The type is a free string, so a misspelt one still compiles and is sent.
struct BattleReplaysGetRecentRequest {
    static constexpr Opcode Command = Opcode::BattleReplaysGetRecent;
    std::string replayType;

    MessageDictionary Create() const { return {{"replayType", replayType}}; }
};

/// Asks which server runs a battle.
struct GetBattleStatusRequest {
    static constexpr Opcode Command = Opcode::GetBattleStatus;
    // Sent as battleId, while ObserveBattleRequest spells its key battleID.
    std::string battleId;

    MessageDictionary Create() const { return {{"battleId", battleId}}; }
};

} // namespace Com::Brenmoor::Talvane
