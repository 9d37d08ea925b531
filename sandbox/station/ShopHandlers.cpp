#include "sandbox/station/StationHandlers.h"

#include "base/Ranges.h"
#include "model/codex/ItemIds.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr const char* PriceChanged = "The price has changed.";

void StoreList(Request& request) {
    request.reply.Add("storeGroups", ToMessage(request.world.stores));
}

const StoreItem* FindGoods(const World& world, const std::string& id) {
    for (const StoreGroup& store : world.stores) {
        for (const auto& shelf : store.categorys) {
            if (const StoreItem* item = FindBy(shelf.items, &StoreItem::_id, id)) {
                return item;
            }
        }
    }
    return nullptr;
}

void StorePurchase(Request& request) {
    const StoreItem& item = *Found(FindGoods(request.world, request.message.Required<std::string>("itemId")));
    Pay(request, {item.cost._id, item.cost.amount});
    Grant(request, {item.reward._id, item.reward.amount});
}

void DescribeMarket(Request& request) {
    request.reply.Add("marketInfo", ToMessage(request.world.market));
}

InventoryItem Order(const Request& request) {
    return {Found(request.world.market.GetItem(request.message.Required<std::string>("itemId")))->_id,
            Amount(request, "amount")};
}

void MarketBuy(Request& request) {
    const auto [id, amount] = Order(request);
    const int price = request.world.market.GetCurrentPurchasePrice(id, amount);
    Require(price == request.message.Required<int>("expectedCost"), PriceChanged);
    Pay(request, {ItemIds::Chips, price});
    Grant(request, {id, amount});
}

void MarketSell(Request& request) {
    const auto [id, amount] = Order(request);
    const int price = request.world.market.GetCurrentSalePrice(id, amount);
    Require(price == request.message.Required<int>("expectedReward"), PriceChanged);
    Pay(request, {id, amount});
    Grant(request, {ItemIds::Chips, price});
}

void PurchaseInfo(Request& request) {
    request.reply.Add("items", ToMessage(request.world.offers))
        .Add("purchases", request.account.purchases)
        .Add("promoId", request.world.promotedOfferId);
}

} // namespace

void AddShopHandlers(GameServer& server) {
    server.On(Opcode::StoreList, StoreList);
    server.On(Opcode::StorePurchase, StorePurchase);
    server.On(Opcode::MarketInfo, DescribeMarket);
    server.On(Opcode::MarketBuy, MarketBuy);
    server.On(Opcode::MarketSell, MarketSell);
    server.On(Opcode::PurchaseInfo, PurchaseInfo);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
