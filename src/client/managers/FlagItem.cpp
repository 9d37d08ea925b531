/*
 * Decides when a new count lights a badge again after it has been seen.
 */
#include "client/managers/FlagItem.h"

namespace Com::Brenmoor::Talvane {

void FlagItem::SetCount(int newCount) {
    // Seen at 3, another 3 stays dark and a 4 lights it; a 0 resets it, so a later 3 lights it
    // again.
    if (newCount == 0 || newCount != count || state != FlagState::InactiveSeen) {
        Raise(newCount);
    }
}

void FlagItem::IncCount(int amount) {
    Raise(Count() + amount);
}

void FlagItem::Raise(int newCount) {
    count = newCount;
    state = count == 0 ? FlagState::InactiveNewSession : FlagState::ActiveUnseen;
}

} // namespace Com::Brenmoor::Talvane
