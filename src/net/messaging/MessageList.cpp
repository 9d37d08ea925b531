/*
 * Appends entries to a list, returning the list so that calls can be chained, and checks an index
 * before giving its item.
 */
#include "net/messaging/MessageList.h"

#include <fmt/format.h>

namespace Com::Brenmoor {

MessageList& MessageList::Add(MessageEntry entry) {
    data.push_back(std::move(entry));
    return *this;
}

const MessageEntry& MessageList::Item(int index) const {
    if (index < 0 || index >= Count()) {
        throw MessageError(fmt::format("A list of {} has no item {}", Count(), index));
    }
    return data[index];
}

} // namespace Com::Brenmoor
