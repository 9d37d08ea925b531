/*
 * Reads a whole message as a map from id to level and looks levels up in it.
 */
#include "model/station/LevelTable.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

LevelTable LevelTable::Read(const MessageDictionary& message) {
    return {message.To<int>()};
}

// An unlisted id gives -1, which keeps it distinct from a reached level 0.
int LevelTable::GetLevel(const std::string& id) const {
    return ValueOr(id, NotStarted);
}

} // namespace Com::Brenmoor::Talvane
