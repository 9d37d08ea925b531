#pragma once

#include "base/Shared.h"
#include "client/ErrorText.h"
#include "client/GameEventBehaviour.h"
#include "model/Inventory.h"

#include <cstdint>
#include <optional>

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class GenericButton;
class ItemDisplay;
struct MarketInfo;
struct MarketItemInfo;

namespace Windows {

class MarketHistoryGraph;

/// One resource of the market: its value and price history, an amount in whole orders, and what buying or selling that
/// amount costs or brings. A trade whose total the market cannot price is disabled.
class MarketResourceView : public GameEventBehaviour {
public:
    static constexpr Color Affordable{1, 1, 1, 1};
    static constexpr Color Unaffordable{1, 0, 0, 1};

    Ref<BaseTextDisplay> selectedAmount;
    Ref<BaseTextDisplay> amountBuyPrice;
    Ref<BaseTextDisplay> amountSellPrice;
    Ref<BaseTextDisplay> subtitle;
    Ref<BaseTextDisplay> currentRates;
    Ref<GenericButton> buyButton;
    Ref<GenericButton> sellButton;
    Ref<GenericButton> incAmountButton;
    Ref<GenericButton> decAmountButton;
    Ref<SceneObject> buyEnabledContainer;
    Ref<SceneObject> buyDisabledContainer;
    Ref<SceneObject> sellEnabledContainer;
    Ref<SceneObject> sellDisabledContainer;
    Ref<ItemDisplay> itemDisplay;
    Ref<ItemDisplay> ownedCostItem;
    Ref<ItemDisplay> ownedRewardItem;
    Ref<MarketHistoryGraph> historyGraph;

    void Load(const Shared<MarketInfo>& info, const std::string& id);
    /// Brought to whole orders within one trade.
    void SetAmount(int amount);

    const std::string& ResourceId() const { return _id; }
    int TradeAmount() const { return tradeAmount; }
    /// None while the trade cannot be made at any price.
    std::optional<int> PurchasePrice() const;
    std::optional<int> SalePrice() const;

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    /// Null unless the market lists the resource with a price.
    const MarketItemInfo* PricedItem() const;
    void StepAmount(int orders);
    void RefreshPrices();
    static void ShowTotal(BaseTextDisplay& label, GenericButton& button, std::optional<int> total, bool isAffordable);
    void OnTradeResponse(const ErrorText& error, const std::optional<Inventory>& rewards);
    void BuyButton_OnClick();
    void SellButton_OnClick();

    Shared<MarketInfo> marketInfo;
    std::string _id;
    int tradeAmount = 0;
};

} // namespace Windows

} // namespace Com::Brenmoor::Talvane
