#pragma once

#include "base/DateTime.h"
#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// One exchange that a store offers: an amount of one item for an amount of another.
struct StoreItem {
    std::string _id;
    InventoryItem cost;
    InventoryItem reward;

    static StoreItem Read(const MessageDictionary& message);
    std::string ToString() const;
};

/// A store that trades items for items between two times.
struct StoreGroup {
    struct StoreGroupCategory {
        std::string title;
        std::vector<StoreItem> items;

        static StoreGroupCategory Read(const MessageDictionary& message);
    };

    std::string _id;
    DateTime openTime = DateTime::MinValue();
    DateTime closeTime = DateTime::MaxValue();
    std::vector<StoreGroupCategory> categorys;

    static StoreGroup Read(const MessageDictionary& message);

    bool IsOpen() const;
};

} // namespace Com::Brenmoor::Talvane
