#pragma once

#include "net/messaging/MessageFwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// One item that the market trades.
struct MarketItemInfo {
    std::string _id;
    /// The price of one order, newest first.
    std::vector<int> historicPrices;
    bool purchaseEnabled = false;
    bool saleEnabled = false;

    static MarketItemInfo Read(const MessageDictionary& message);

    /// Throws for an item without any price.
    int CurrentPrice() const { return historicPrices.at(0); }
    int HighPrice() const;
    int LowPrice() const;
};

/// The resource market. It deals in whole orders, and the server checks the client's price against its own, so the
/// arithmetic here is the server's: 32 bits, truncating and wrapping.
struct MarketInfo {
    std::vector<MarketItemInfo> items;
    /// In percent.
    int taxRate = 0;
    /// The number of units that one price buys.
    int orderSize = 0;

    static MarketInfo Read(const MessageDictionary& message);

    /// Null for an item that the market does not list; asking for the price of one throws.
    const MarketItemInfo* GetItem(std::string_view id) const;
    int GetCurrentValue(std::string_view id) const;
    int GetCurrentSalePrice(std::string_view id, int amount) const;
    int GetCurrentPurchasePrice(std::string_view id, int amount) const;
};

} // namespace Com::Brenmoor::Talvane
