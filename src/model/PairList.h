#pragma once

#include "base/OrderedMap.h"
#include "net/messaging/MessageFwd.h"
#include "net/messaging/MessageList.h"

namespace Com::Brenmoor::Talvane {

/// Reads a table that travels as a flat list: key, value, key, value. A repeated key or a missing value is an error.
template <typename Key, typename Value>
OrderedMap<Key, Value> ReadPairs(const MessageList& list) {
    OrderedMap<Key, Value> map;
    for (int index = 0; index < list.Count(); index += 2) {
        map.Add(list.Required<Key>(index), list.Required<Value>(index + 1));
    }
    return map;
}

} // namespace Com::Brenmoor::Talvane
