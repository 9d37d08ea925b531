#pragma once

#include "base/Flags.h"
#include "net/messaging/MessageDictionary.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

/// Walks the record of an entity or a totem: a set of flags, the core, and then one list for each component that
/// the flags announce. Components have to be asked for in their wire order, which is not the order of their bits.
template <typename ComponentType>
class ComponentRecordReader {
public:
    explicit ComponentRecordReader(const MessageList& record)
        : record(record), flags(record.Required<ComponentType>(0)) {}

    template <typename Component>
    Component Next() {
        return record.Required<Component>(index++);
    }

    template <typename Component>
    std::optional<Component> NextIf(ComponentType type) {
        return HasFlag(flags, type) ? std::optional(Next<Component>()) : std::nullopt;
    }

private:
    const MessageList& record;
    ComponentType flags;
    int index = 1;
};

} // namespace Com::Brenmoor::Talvane
