/*
 * Reads the numbers of a weapon or fitting. Either attack may be missing, so callers must check
 * before using one; the price comes under "i", as "c" holds the cpu.
 */
#include "model/codex/HardpointDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

HardpointDefinition HardpointDefinition::Read(const MessageDictionary& message) {
    return {
        .cpu = message.Required<int>("c"),
        .autoAttack = message.Optional<HardpointStats>("s"),
        .activeAttack = message.Optional<HardpointStats>("a"),
        .passiveBonuses = message.Required<ShipEffectBonuses>("b"),
        .cost = message.Required<Cost>("i"),
        .rating = message.Required<int>("r"),
    };
}

} // namespace Com::Brenmoor::Talvane
