/*
 * Turns a market listing and a chosen amount into labels, totals and button states, and sends the
 * trades. Load stores the listing and the resource and then runs SetAmount, which rounds the
 * amount and calls RefreshPrices; the step buttons and station updates end in that same refresh.
 * PurchasePrice and SalePrice serve both the labels and the click handlers, so a click sends a
 * total worked out just as the shown one was. Before the first Load there is no marketInfo, and
 * the refreshing methods return early.
 */
#include "windows/economy/market/MarketResourceView.h"

#include "base/Culture.h"
#include "client/managers/MarketManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/economy/MarketInfo.h"
#include "model/station/Station.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/market/MarketHistoryGraph.h"

#include <limits>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

// Totals are worked out in 64 bits but shown and sent as int. One below 0 or above 2,147,483,647
// becomes none, which disables the trade instead of wrapping to a wrong price.
std::optional<int> AsCount(std::int64_t total) {
    if (total < 0 || total > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(total);
}

} // namespace

void MarketResourceView::Load(const Shared<MarketInfo>& info, const std::string& id) {
    marketInfo = info;
    _id = id;
    itemDisplay->Set(id);
    const MarketItemInfo* item = PricedItem();
    // A resource without prices still needs this call: an item holding only the id clears the bars
    // and bounds left by the resource shown before.
    historyGraph->Load(item ? *item : MarketItemInfo{._id = id});
    const std::string value = item ? DisplayFormat("{0:N0}", item->CurrentPrice()) : "-";
    currentRates->SetText(DisplayFormat("{{T:Market_Rates|value:{0}|tax:{1:N0}}}", value, info->taxRate));
    subtitle->SetText(DisplayFormat("{0} x{1:N0}", CodexDefinition::GetItemDefinition(id)->Name(), info->orderSize));
    // Carries the amount over from the last resource and fits it to this market. On the first load
    // it is 0, which becomes one order if the market allows any trade.
    SetAmount(tradeAmount);
    OnStationUpdated();
    const MarketItemInfo* listed = info->GetItem(id);
    // Testing item first also guards listed: both come from the same lookup in the same market, so
    // a priced item means that listed is not null.
    const bool canBuy = item && listed->purchaseEnabled && info->IsTradable();
    const bool canSell = item && listed->saleEnabled && info->IsTradable();
    buyEnabledContainer->SetActive(canBuy);
    buyDisabledContainer->SetActive(!canBuy);
    sellEnabledContainer->SetActive(canSell);
    sellDisabledContainer->SetActive(!canSell);
}

void MarketResourceView::SetAmount(int amount) {
    if (!marketInfo) {
        return;
    }
    // Whole orders only, so that what is sent is what was priced.
    const int orderSize = marketInfo->orderSize;
    const int largest = marketInfo->LargestTrade();
    // With orders of 100 and a largest trade of 1000, 250 becomes 200, 40 becomes 100 and 5000
    // becomes 1000. A largest trade of 0 is taken first, because the clamp's lower end would then
    // lie above its upper one.
    tradeAmount = largest == 0 ? 0 : Clamp(amount / orderSize * orderSize, orderSize, largest);
    RefreshPrices();
}

// PricedItem is null without a market, so testing it first makes it valid to follow marketInfo
// here and in SalePrice.
std::optional<int> MarketResourceView::PurchasePrice() const {
    return PricedItem() && marketInfo->IsTradable() ? AsCount(marketInfo->GetCurrentPurchasePrice(_id, tradeAmount))
                                                    : std::nullopt;
}

std::optional<int> MarketResourceView::SalePrice() const {
    return PricedItem() && marketInfo->IsTradable() ? AsCount(marketInfo->GetCurrentSalePrice(_id, tradeAmount))
                                                    : std::nullopt;
}

void MarketResourceView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(buyButton->OnClick, &MarketResourceView::BuyButton_OnClick);
    WhileEnabled(sellButton->OnClick, &MarketResourceView::SellButton_OnClick);
    // Holding a button takes the same one-order step as a click.
    for (Event<>* step : {&incAmountButton->OnClick, &incAmountButton->OnHeldDown}) {
        WhileEnabled(*step, [this] { StepAmount(1); });
    }
    for (Event<>* step : {&decAmountButton->OnClick, &decAmountButton->OnHeldDown}) {
        WhileEnabled(*step, [this] { StepAmount(-1); });
    }
    OnStationUpdated();
}

void MarketResourceView::OnStationUpdated() {
    if (!marketInfo) {
        return;
    }
    ownedCostItem->Set(ItemIds::Chips, station->inventory.CountOf(ItemIds::Chips));
    ownedRewardItem->Set(_id, station->inventory.CountOf(_id));
    RefreshPrices();
}

const MarketItemInfo* MarketResourceView::PricedItem() const {
    const MarketItemInfo* item = marketInfo ? marketInfo->GetItem(_id) : nullptr;
    return item && item->HasPrices() ? item : nullptr;
}

void MarketResourceView::StepAmount(int orders) {
    if (marketInfo) {
        // Added as doubles, so that a large amount cannot overflow int before SetAmount clamps it.
        // Stepping down from a single order gives 0, which SetAmount lifts back to one order.
        SetAmount(SaturatingCast<int>(static_cast<double>(tradeAmount) +
                                      static_cast<double>(orders) * marketInfo->orderSize));
    }
}

void MarketResourceView::RefreshPrices() {
    if (!marketInfo) {
        return;
    }
    selectedAmount->SetText(DisplayFormat("{0:N0}", tradeAmount));
    const std::optional<int> buy = PurchasePrice();
    const std::optional<int> sell = SalePrice();
    // A purchase spends chips and a sale the resource.
    buyButton->SetSpends(true);
    sellButton->SetSpends(true);
    // The total is tested before it is read, as it may be none. Buying compares chips with the
    // total; selling compares the stock of the resource with the amount, whatever the total.
    ShowTotal(*amountBuyPrice, *buyButton, buy, buy && station->inventory.CountOf(ItemIds::Chips) >= *buy);
    ShowTotal(*amountSellPrice, *sellButton, sell, sell && station->inventory.CountOf(_id) >= tradeAmount);
}

void MarketResourceView::ShowTotal(BaseTextDisplay& label, GenericButton& button, std::optional<int> total,
                                   bool isAffordable) {
    label.SetText(total ? DisplayFormat("{0:N0}", *total) : "-");
    label.SetColor(isAffordable ? Affordable : Unaffordable);
    button.SetEnabled(isAffordable);
}

void MarketResourceView::BuyButton_OnClick() {
    if (const std::optional<int> price = PurchasePrice()) {
        MarketManager::Buy(_id, tradeAmount, *price, IfEnabled(this, &MarketResourceView::OnTradeResponse));
    }
}

void MarketResourceView::SellButton_OnClick() {
    if (const std::optional<int> price = SalePrice()) {
        MarketManager::Sell(_id, tradeAmount, *price, IfEnabled(this, &MarketResourceView::OnTradeResponse));
    }
}

// On an error the market is opened with a forced load, so that the next attempt is priced from
// fresh figures.
void MarketResourceView::OnTradeResponse(const ErrorText& error, const std::optional<Inventory>& rewards) {
    if (error) {
        // Reopened first: a message asked for by a window goes away with it.
        GameWindowController::OpenMarket(true);
        GenericPopup::OpenGenericError(*error);
        return;
    }
    GameAlertManager::AddItemRewards(rewards.value_or(Inventory()));
}

} // namespace Com::Brenmoor::Talvane::Windows
