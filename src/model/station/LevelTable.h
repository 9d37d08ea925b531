#pragma once

#include "base/OrderedMap.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// The level reached in each of a set of things that are named by id. Levels count from 0.
class LevelTable : public OrderedMap<std::string, int> {
public:
    static constexpr int NotStarted = -1;

    static LevelTable Read(const MessageDictionary& message);

    /// `NotStarted` for an id that is not listed.
    int GetLevel(const std::string& id) const;
};

} // namespace Com::Brenmoor::Talvane
