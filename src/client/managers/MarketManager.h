#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "client/ErrorText.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

class Inventory;
struct MarketInfo;

/// Fetches the market's prices when they are wanted, and sends its orders. Prices change on the hour, so they are kept
/// for five minutes at most and never into the next hour of the server's clock.
class MarketManager final : public Component {
public:
    /// The market is empty after a failure.
    using OnMarket = std::function<void(const Shared<MarketInfo>& market)>;
    using OnMarketResponse = std::function<void(const ErrorText& error, const std::optional<Inventory>& rewards)>;

    /// Answers at once while the prices it holds are current.
    static void Load(OnMarket onResponse, bool forceReload);

    /// The server refuses an order whose price is no longer the expected one.
    static void Buy(const std::string& itemId, int amount, int expectedCost, OnMarketResponse onResponse);
    static void Sell(const std::string& itemId, int amount, int expectedReward, OnMarketResponse onResponse);

protected:
    void OnEnable() override;

private:
    static inline Shared<MarketInfo> marketInfo;
    static inline DateTime lastLoad;
};

} // namespace Com::Brenmoor::Talvane
