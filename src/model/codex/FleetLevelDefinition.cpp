/*
 * Reads the bonuses of one level; the level itself is the entry's place in the codex list.
 */
#include "model/codex/FleetLevelDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

FleetLevelDefinition FleetLevelDefinition::Read(const MessageDictionary& message) {
    return {
        .bonuses = message.Required<ShipEffectBonuses>("b"),
    };
}

} // namespace Com::Brenmoor::Talvane
