/*
 * Sells goods to the player in three ways: store offers at a fixed cost, market trades at a
 * computed price, and purchases proven by a receipt. Stores, prices and offers come from the
 * shared world, and the client only names what it wants and, on the market, the price it expects.
 * Store and market handlers finish their checks before Pay, and call Pay before Grant.
 */
#include "sandbox/station/StationHandlers.h"

#include "base/Ranges.h"
#include "model/codex/ItemIds.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/vendors/Receipts.h"
#include "sandbox/wire/RecordWriters.h"

#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr const char* PriceChanged = "{T:Error_PriceChanged}";
constexpr const char* NotWholeOrders = "{T:Error_WholeOrders}";
constexpr const char* NotTraded = "{T:Error_NotTraded}";
constexpr const char* StoreClosed = "{T:Error_StoreClosed}";

void StoreList(Request& request) {
    request.reply.Add("storeGroups", ToMessage(request.world.stores));
}

/// The offer, with the store that sells it.
std::pair<const StoreGroup*, const StoreItem*> FindGoods(const World& world, const std::string& id) {
    // The first match wins, in the order of the stores and their shelves. Both pointers are set or
    // both are null, so a caller that has checked the item may also use the store. They point into
    // the world's own stores.
    for (const StoreGroup& store : world.stores) {
        for (const auto& shelf : store.categorys) {
            if (const StoreItem* item = FindBy(shelf.items, &StoreItem::_id, id)) {
                return {&store, item};
            }
        }
    }
    return {nullptr, nullptr};
}

void StorePurchase(Request& request) {
    const auto [store, found] = FindGoods(request.world, request.message.Required<std::string>("itemId"));
    const StoreItem& item = *Found(found);
    const DateTime now = DateTime::UtcNow();
    Require(store->openTime <= now && now <= store->closeTime, StoreClosed);
    Pay(request, {item.cost._id, item.cost.amount});
    Grant(request, {item.reward._id, item.reward.amount});
}

void DescribeMarket(Request& request) {
    request.reply.Add("marketInfo", ToMessage(request.world.market));
}

/// An amount of whole orders, within one trade, of an item that the market prices and trades that way.
const MarketItemInfo& Order(const Request& request, bool MarketItemInfo::*isEnabled, int& amount) {
    const MarketInfo& market = request.world.market;
    const MarketItemInfo& item = *Found(market.GetItem(request.message.Required<std::string>("itemId")));
    amount = Amount(request, "amount");
    Require(item.*isEnabled && item.HasPrices() && market.IsTradable(), NotTraded);
    // With an order size of 10 and a largest trade of 100, an amount of 50 passes, while 55 and
    // 110 are refused.
    Require(amount % market.orderSize == 0 && amount <= market.LargestTrade(), NotWholeOrders);
    return item;
}

void MarketBuy(Request& request) {
    int amount = 0;
    const std::string& id = Order(request, &MarketItemInfo::purchaseEnabled, amount)._id;
    const std::int64_t price = request.world.market.GetCurrentPurchasePrice(id, amount);
    // The price is computed anew here, so a quote that has gone stale is refused instead of
    // charging a sum the player did not see. Equality with an int also means that the narrowing
    // cast below loses nothing.
    Require(price == request.message.Required<int>("expectedCost"), PriceChanged);
    Pay(request, {ItemIds::Chips, static_cast<int>(price)});
    Grant(request, {id, amount});
}

void MarketSell(Request& request) {
    int amount = 0;
    const std::string& id = Order(request, &MarketItemInfo::saleEnabled, amount)._id;
    const std::int64_t price = request.world.market.GetCurrentSalePrice(id, amount);
    Require(price == request.message.Required<int>("expectedReward"), PriceChanged);
    // The same steps as buying with the sides swapped: the item itself is the payment, and chips
    // are what is granted.
    Pay(request, {id, amount});
    Grant(request, {ItemIds::Chips, static_cast<int>(price)});
}

void PurchaseInfo(Request& request) {
    request.reply.Add("items", ToMessage(request.world.offers))
        .Add("purchases", request.account.purchases)
        .Add("promoId", request.world.promotedOfferId);
}

/// Gives the goods once for each order, however often its receipt comes.
void RedeemReceipt(Request& request) {
    const auto info = request.message.Required<MessageDictionary>("purchaseInfo");
    const std::optional<StoreOrder> order = VerifyReceipt(info.Required<std::string>("receipt"));
    const PurchaseItemDefinition* offer =
        order ? FindBy(request.world.offers, &PurchaseItemDefinition::_id, order->productId) : nullptr;
    request.reply.Add("purchaseComplete", true).Add("purchaseValid", offer != nullptr);
    // An order is recorded only once its offer is known, because the insertion is skipped when the
    // offer is null. A repeated order fails to insert and ends here without goods, yet its reply
    // already says complete and valid, as it did the first time.
    if (offer == nullptr || !request.world.redeemedOrders.insert(order->id).second) {
        return;
    }
    Grant(request, offer->inventory);
    for (const std::string& hull : offer->ships) {
        request.account.AddShip({.hull = hull});
    }
    ++request.account.purchases[offer->_id];
}

} // namespace

void AddShopHandlers(GameServer& server) {
    server.On(Opcode::StoreList, StoreList);
    server.On(Opcode::StorePurchase, StorePurchase);
    server.On(Opcode::MarketInfo, DescribeMarket);
    server.On(Opcode::MarketBuy, MarketBuy);
    server.On(Opcode::MarketSell, MarketSell);
    server.On(Opcode::PurchaseInfo, PurchaseInfo);
    server.On(Opcode::Purchase, RedeemReceipt);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
