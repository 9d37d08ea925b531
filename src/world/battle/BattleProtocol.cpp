/*
 * Takes the protocol version from the codex definition, anew at each call.
 */
#include "world/battle/BattleProtocol.h"

#include "model/codex/CodexDefinition.h"

namespace Com::Brenmoor::Talvane {

BattleProtocol BattleProtocol::Current() {
    return {.version = CodexDefinition::GAME_ENGINE_PROTOCOL_VERSION()};
}

} // namespace Com::Brenmoor::Talvane
