#pragma once

#include "base/OrderedMap.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// An amount of one item.
struct InventoryItem {
    std::string _id;
    int amount = 0;

    static InventoryItem Read(const MessageList& list);
    std::string ToString() const;
    bool operator==(const InventoryItem&) const = default;
};

/// Item counts by item id, in the order they were added: a stock, a price or a reward. Arithmetic may leave counts
/// that are zero or negative.
class Inventory : public OrderedMap<std::string, int> {
public:
    using OrderedMap::OrderedMap;
    Inventory() = default;
    explicit Inventory(OrderedMap counts) : OrderedMap(std::move(counts)) {}
    Inventory(const std::string& id, int amount);

    static Inventory Read(const MessageDictionary& message);
    /// Leaves out the counts that are zero.
    MessageDictionary ToMessage() const;

    /// 0 for an item that is not listed.
    int CountOf(const std::string& id) const;
    InventoryItem Get(const std::string& id) const;
    /// Adding 0 makes no entry, but an entry that reaches 0 stays.
    void Inc(const std::string& id, int amount);
    /// Whether there is enough of everything in `other`: the test that a price can be paid.
    bool Contains(const Inventory& other) const;

    Inventory operator+(const Inventory& other) const;
    Inventory operator-(const Inventory& other) const;
    /// Truncates each count, and leaves out those that come to 0.
    Inventory operator*(float factor) const;

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
