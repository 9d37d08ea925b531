#include "model/economy/MarketInfo.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Com::Brenmoor::Talvane {

namespace {

int UntaxedPrice(const MarketInfo& market, std::string_view id, int amount) {
    // Divided in 64 bits, because the smallest int over -1 would trap.
    const int orders = market.orderSize == 0 ? 0 : static_cast<int>(std::int64_t{amount} / market.orderSize);
    return market.GetCurrentValue(id) * orders;
}

int TaxOn(const MarketInfo& market, int price) {
    return market.taxRate * price / 100;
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
        throw std::out_of_range(Format("The market does not list \"{0}\"", id));
    }
    return item->CurrentPrice();
}

int MarketInfo::GetCurrentSalePrice(std::string_view id, int amount) const {
    const int price = UntaxedPrice(*this, id, amount);
    return price - TaxOn(*this, price);
}

int MarketInfo::GetCurrentPurchasePrice(std::string_view id, int amount) const {
    const int price = UntaxedPrice(*this, id, amount);
    return price + TaxOn(*this, price);
}

} // namespace Com::Brenmoor::Talvane
