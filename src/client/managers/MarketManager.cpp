/*
 * Answers requests for the market's prices from memory while they are current, and otherwise from
 * the server. `Load` alone fills `marketInfo`, and a login drops it. `Buy` and `Sell` share
 * `SendOrder` and leave the held prices as they are.
 */
#include "client/managers/MarketManager.h"

#include "base/TimeSpan.h"
#include "client/ClientManager.h"
#include "client/requests/EconomyRequests.h"
#include "model/Clock.h"
#include "model/Inventory.h"
#include "model/economy/MarketInfo.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr TimeSpan PriceLifetime = TimeSpan::FromMinutes(5);

template <class Order>
void SendOrder(const Order& order, MarketManager::OnMarketResponse onResponse) {
    ClientManager::Send(order, [onResponse](const Order&, const MessageDictionary& reply, const OptionalError& error) {
        // Rewards are empty after an error, and also when a successful reply carries none, so
        // callers must look at the error to tell the two apart.
        onResponse(ErrorTextOf(error), error ? std::nullopt : reply.Optional<Inventory>("rewards"));
    });
}

} // namespace

void MarketManager::Load(OnMarket onResponse, bool forceReload) {
    const DateTime now = Clock::UtcNow();
    // Both tests are needed. Prices loaded at 10:58 are only three minutes old at 11:01, but the
    // hour has changed; at 10:30 the next day the hour matches, but the age does not.
    if (marketInfo && !forceReload && now - lastLoad <= PriceLifetime && now.Hour() == lastLoad.Hour()) {
        // The callback gets a copy of its own: if it calls `Load` again, `marketInfo` is reset,
        // and a reference to it would turn empty in the callback's hands.
        onResponse(Shared(marketInfo));
        return;
    }
    // Dropped before sending, so that a call made meanwhile sends its own request instead of
    // getting old prices, and a failure leaves nothing to reuse.
    marketInfo = nullptr;
    lastLoad = now;
    ClientManager::Send(MarketInfoRequest{},
                        [onResponse](const auto&, const MessageDictionary& reply, const OptionalError& error) {
                            marketInfo = error ? nullptr : reply.Required<Shared<MarketInfo>>("marketInfo");
                            onResponse(Shared(marketInfo));
                        });
}

void MarketManager::Buy(const std::string& itemId, int amount, int expectedCost, OnMarketResponse onResponse) {
    SendOrder(MarketBuyRequest{itemId, amount, expectedCost}, std::move(onResponse));
}

void MarketManager::Sell(const std::string& itemId, int amount, int expectedReward, OnMarketResponse onResponse) {
    SendOrder(MarketSellRequest{itemId, amount, expectedReward}, std::move(onResponse));
}

void MarketManager::OnEnable() {
    WhileEnabled(ClientManager::HandleLogin, [] { marketInfo = nullptr; });
}

} // namespace Com::Brenmoor::Talvane
