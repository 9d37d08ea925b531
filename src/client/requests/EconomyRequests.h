#pragma once

#include "client/requests/EmptyRequest.h"

// The market and the store. The expected sums let the server refuse a trade whose price has moved.
namespace Com::Brenmoor::Talvane {

using StoreListRequest = EmptyRequest<Opcode::StoreList>;
using MarketInfoRequest = EmptyRequest<Opcode::MarketInfo>;

struct MarketSellRequest {
    static constexpr Opcode Command = Opcode::MarketSell;
    std::string itemId;
    int amount = 0;
    int expectedReward = 0;

    MessageDictionary Create() const {
        return {{"itemId", itemId}, {"amount", amount}, {"expectedReward", expectedReward}};
    }
};

struct MarketBuyRequest {
    static constexpr Opcode Command = Opcode::MarketBuy;
    std::string itemId;
    int amount = 0;
    int expectedCost = 0;

    MessageDictionary Create() const {
        return {{"itemId", itemId}, {"amount", amount}, {"expectedCost", expectedCost}};
    }
};

struct StorePurchaseRequest {
    static constexpr Opcode Command = Opcode::StorePurchase;
    std::string itemId;

    MessageDictionary Create() const { return {{"itemId", itemId}}; }
};

} // namespace Com::Brenmoor::Talvane
