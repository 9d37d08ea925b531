/*
 * Decodes the tally of a war, which nests one record of results for each of the two sides. The
 * outer record uses full key names, the side records mostly abbreviated ones.
 */
#include "model/corporations/WarStats.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// Some keys differ by a single letter and both hold an int, so a mix-up would compile: "baD" is
// battles lost, while "bD" is battleships destroyed.
WarSideStats WarSideStats::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .outpostDefenses = message.Required<int>("ouD"),
        .outpostAttacks = message.Required<int>("ouA"),
        .battleVictory = message.Required<int>("baV"),
        .battleDefeat = message.Required<int>("baD"),
        .corvettesDestroyed = message.Required<int>("cD"),
        .destroyersDestroyed = message.Required<int>("dD"),
        .battleshipsDestroyed = message.Required<int>("bD"),
        .titansDestroyed = message.Required<int>("tD"),
        .otherDestroyed = message.Required<int>("oD"),
        .warScore = message.Required<int>("s"),
    };
}

WarStats WarStats::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .sideA = message.Required<WarSideStats>("sideA"),
        .sideB = message.Required<WarSideStats>("sideB"),
        .dateStated = message.Required<DateTime>("dateStated"),
        .dateEnded = message.Required<DateTime>("dateEnded"),
    };
}

} // namespace Com::Brenmoor::Talvane
