#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// An offer for real money: what it grants, for how long and how often.
struct PurchaseItemDefinition {
    NAMED_MEMBER_ENUM(Category, std::uint8_t, Normal, Unique, Research);
    NAMED_MEMBER_ENUM(Type, std::uint8_t, Normal, Sale, Limited, SaleLimited);

    /// Also the product's id in the platform's store.
    std::string _id;
    std::string name;
    DateTime expireAt;
    /// How often the offer can be bought; without limit unless above 0.
    int max = 0;
    Inventory inventory;
    Category category = Category::Normal;
    bool imagesAvailable = false;
    /// The hulls that come with the items.
    std::vector<std::string> ships;

    static PurchaseItemDefinition Read(const MessageDictionary& message);

    /// Standing offers expire in the far future, so one that ends within a year is a sale.
    Type SaleType() const;
    int CreditAmount() const;

    /// The addresses of the promotional pictures, for an offer that has them.
    std::optional<std::string> StorePanelSmallImage() const;
    std::optional<std::string> StorePanelLargeImage() const;
    std::optional<std::string> StorePromoBarImage() const;

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
