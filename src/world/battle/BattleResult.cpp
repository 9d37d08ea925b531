/*
 * Reads a player's battle result from a message by field name and tells whether it was a win.
 */
#include "world/battle/BattleResult.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

BattleResult BattleResult::Read(const MessageDictionary& message) {
    return {
        .timeStamp = message.Required<float>("timeStamp"),
        .state = message.Required<BattleState>("state"),
        .fleet = message.Required<FleetState>("fleet"),
        .side = message.Required<BattleSide>("side"),
        .exp = message.Required<int>("exp"),
        .score = message.Required<int>("score"),
        .rewards = message.Required<Inventory>("rewards"),
    };
}

bool BattleResult::WasVictory() const {
    // The outcome is stored by side, so it must be matched with the player's own: AttackerWin is a
    // victory for an attacker and not for a defender. A state that names no winner gives false for
    // both.
    return (side == BattleSide::Attacker && state == BattleState::AttackerWin) ||
           (side == BattleSide::Defender && state == BattleState::DefenderWin);
}

} // namespace Com::Brenmoor::Talvane
