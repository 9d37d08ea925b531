/*
 * Reads the research levels through `LevelTable` and checks them against a requirement; a level
 * equal to the required one is enough.
 */
#include "model/station/Research.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

Research Research::Read(const MessageDictionary& message) {
    return {LevelTable::Read(message)};
}

bool Research::HasUnlocked(const std::optional<Requirements::ResearchRequirement>& requirement) const {
    return !requirement || GetLevel(requirement->_id) >= requirement->level;
}

} // namespace Com::Brenmoor::Talvane
