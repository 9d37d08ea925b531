/*
 * Reads bonus tables from flat key and value lists through ReadPairs, and looks up single effects
 * in them.
 */
#include "model/BonusCollection.h"

#include "model/PairList.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

template <typename Effect>
BonusCollection<Effect> BonusCollection<Effect>::Read(const MessageList& list) {
    return {ReadPairs<Effect, int>(list)};
}

template <typename Effect>
int BonusCollection<Effect>::Get(Effect type) const {
    return this->ValueOr(type);
}

// The members are defined in this source file, so each effect type in use needs its instantiation
// here.
template struct BonusCollection<ShipEffect>;
template struct BonusCollection<StationBonus>;

} // namespace Com::Brenmoor::Talvane
