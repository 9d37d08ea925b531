/*
 * Decodes the market's listing and prices trades against it. A trade is priced in whole orders at
 * the item's current price; the tax is then taken off for a sale or added for a purchase. The
 * arithmetic saturates instead of overflowing.
 */
#include "model/economy/MarketInfo.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Com::Brenmoor::Talvane {

namespace {

std::int64_t UntaxedPrice(const MarketInfo& market, std::string_view id, int amount) {
    // Divided in 64 bits, because the smallest int over -1 would trap.
    const std::int64_t orders = market.orderSize == 0 ? 0 : std::int64_t{amount} / market.orderSize;
    // Only whole orders are paid for: 250 units at an order size of 100 are 2 orders, so a price
    // of 30 gives 60.
    return market.GetCurrentValue(id) * orders;
}

/// A rate on a total of 62 bits can pass 64. Such a tax is far beyond any trade, so it saturates.
std::int64_t TaxOn(const MarketInfo& market, std::int64_t price) {
    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    const __int128 tax = static_cast<__int128>(market.taxRate) * price / 100;
    // The lower bound is -Most rather than the smallest value, because a sale negates the tax and
    // the smallest value has no positive counterpart.
    return static_cast<std::int64_t>(std::clamp<__int128>(tax, -Most, Most));
}

std::int64_t SaturatingSum(std::int64_t price, std::int64_t tax) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(price, tax, &sum)) {
        // A sum can overflow only when both terms have the same sign, so the sign of the tax tells
        // which end was passed.
        return tax < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return sum;
}

} // namespace

MarketItemInfo MarketItemInfo::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .historicPrices = message.Required<std::vector<int>>("hp"),
        .purchaseEnabled = message.Required<bool>("pe"),
        .saleEnabled = message.Required<bool>("se"),
    };
}

int MarketItemInfo::HighPrice() const {
    return historicPrices.empty() ? 0 : std::max(0, std::ranges::max(historicPrices));
}

int MarketItemInfo::LowPrice() const {
    // With no history the largest int stands in, so any real price compares as lower or equal.
    return historicPrices.empty() ? std::numeric_limits<int>::max() : std::ranges::min(historicPrices);
}

MarketInfo MarketInfo::Read(const MessageDictionary& message) {
    return {
        .items = message.Required<std::vector<MarketItemInfo>>("items"),
        .taxRate = message.Required<int>("taxRate"),
        .orderSize = message.Required<int>("orderSize"),
    };
}

const MarketItemInfo* MarketInfo::GetItem(std::string_view id) const {
    return FindBy(items, &MarketItemInfo::_id, id);
}

int MarketInfo::GetCurrentValue(std::string_view id) const {
    const MarketItemInfo* item = GetItem(id);
    if (!item) {
        // An unlisted item throws, and so do both price methods below, even for an amount of 0.
        throw std::out_of_range(Format("The market does not list \"{0}\"", id));
    }
    return item->CurrentPrice();
}

std::int64_t MarketInfo::GetCurrentSalePrice(std::string_view id, int amount) const {
    const std::int64_t price = UntaxedPrice(*this, id, amount);
    // At a tax rate of 5, a price of 60 carries a tax of 3, so a sale brings 57 and a purchase
    // costs 63. The division drops fractions.
    return SaturatingSum(price, -TaxOn(*this, price));
}

std::int64_t MarketInfo::GetCurrentPurchasePrice(std::string_view id, int amount) const {
    const std::int64_t price = UntaxedPrice(*this, id, amount);
    return SaturatingSum(price, TaxOn(*this, price));
}

} // namespace Com::Brenmoor::Talvane
