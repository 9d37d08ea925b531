#pragma once

#include "net/messaging/MessageFwd.h"

#include <cstdint>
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

    bool HasPrices() const { return !historicPrices.empty(); }
    /// Throws for an item without any price.
    int CurrentPrice() const { return historicPrices.at(0); }
    int HighPrice() const;
    int LowPrice() const;
};

/// The resource market. It deals in whole orders, and the server checks the client's price against its own. Totals are
/// worked out in 64 bits, so that one that no count on the wire can hold is seen as such and never wraps.
struct MarketInfo {
    /// The most units that one trade moves.
    static constexpr int MaxTradeAmount = 1'000'000;

    std::vector<MarketItemInfo> items;
    /// In percent.
    int taxRate = 0;
    /// The number of units that one price buys.
    int orderSize = 0;

    static MarketInfo Read(const MessageDictionary& message);

    /// Null for an item that the market does not list; asking for the price of one throws.
    const MarketItemInfo* GetItem(std::string_view id) const;
    int GetCurrentValue(std::string_view id) const;
    std::int64_t GetCurrentSalePrice(std::string_view id, int amount) const;
    std::int64_t GetCurrentPurchasePrice(std::string_view id, int amount) const;

    /// An order size of 0 or less, or one larger than a whole trade, allows no trade at all.
    bool IsTradable() const { return orderSize > 0 && orderSize <= MaxTradeAmount; }
    /// The largest whole number of orders within `MaxTradeAmount`, in units; 0 when nothing can be traded.
    int LargestTrade() const { return IsTradable() ? MaxTradeAmount / orderSize * orderSize : 0; }
};

} // namespace Com::Brenmoor::Talvane
