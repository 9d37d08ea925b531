/*
 * Trades on the market through its window and compares three things: the labels, the orders that
 * the sandbox server received, and the holdings afterwards. Most tests fix the value, tax and
 * order size first, open the market through the store, and then tap or hold its buttons. Changing
 * the prices after opening leaves the client with old ones, which is how the refusals are brought
 * about.
 */
#include "windows/economy/market/MarketWindow.h"

#include "engine/render/Display.h"
#include "model/economy/MarketInfo.h"
#include "net/client/Opcode.h"
#include "sandbox/world/ShopControl.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/market/MarketHistoryGraph.h"
#include "windows/economy/market/MarketResourceView.h"
#include "windows/economy/store/StoreWindow.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using Sandbox::ShopControl::FixMarket;

/// The veteran holds 18,900 chips and plenty of every resource.
class Market : public JourneyTest {
protected:
    // Goes in through the store as a player would and keeps the window in the member that the
    // tests use for the tabs. Prices and inventory that the first view should show must be set
    // before this call.
    Ref<MarketResourceView> Open() {
        StartAtHome();
        player.Tap("Store");
        player.Tap(player.WaitFor<Store::StoreWindow>()->marketButton);
        window = player.WaitFor<MarketWindow>();
        return player.WaitFor<MarketResourceView>();
    }

    // What the server received, so a trade that it refused is listed too.
    std::vector<MessageDictionary> Orders(Opcode opCode) const { return sandbox.station.Received(opCode); }
    // Reads the client's station and not the account on the server, so it shows what the player
    // would see.
    static int Held(const std::string& id) { return StationManager::station->inventory.CountOf(id); }
    static std::string Shown(const Ref<BaseTextDisplay>& label) { return label->Text(); }

    // Fetched while the fixture is built, so a test can change the holdings before it logs in.
    Sandbox::Account& ann = Remember();
    Ref<MarketWindow> window;
};

} // namespace

TEST_F(Market, TradesWholeOrdersAtTheShownPrices) {
    // A value of 50 for each order of 100 units, with a tax of 10 percent.
    FixMarket(sandbox.world, 50, 10, 100);
    const Ref<MarketResourceView> view = Open();
    EXPECT_EQ(Shown(view->currentRates), "Value: 50\nTax: 10%");
    EXPECT_EQ(Shown(view->selectedAmount), "100");
    player.Tap(view->decAmountButton);
    // One whole order is the least that can be chosen, so a step down from 100 does nothing.
    EXPECT_EQ(Shown(view->selectedAmount), "100");
    player.Tap(view->incAmountButton);
    player.Tap(view->incAmountButton);
    EXPECT_EQ(Shown(view->selectedAmount), "300");
    // 300 units are three orders, or 150 chips. The tax is added when buying, which gives 165, and
    // taken off when selling, which gives 135.
    EXPECT_EQ(Shown(view->amountBuyPrice), "165");
    EXPECT_EQ(Shown(view->amountSellPrice), "135");
    player.Screenshot("market");

    // Both are read before the trades, as the checks below work with differences.
    const int chips = Held("chips");
    const int ore = Held("ore");
    player.Tap(view->buyButton);
    player.Tap(view->sellButton);
    player.Tap(view->sellButton);
    ASSERT_EQ(Orders(Opcode::MarketBuy).size(), 1);
    EXPECT_EQ(Orders(Opcode::MarketBuy)[0].Required<int>("amount"), 300);
    EXPECT_EQ(Orders(Opcode::MarketBuy)[0].Required<int>("expectedCost"), 165);
    EXPECT_EQ(Orders(Opcode::MarketSell).at(1).Required<int>("expectedReward"), 135);
    // One purchase and two sales: -165 + 270 leaves 105 chips more. The ore goes up by 300 and
    // down by 600, so 300 less.
    EXPECT_EQ(Held("chips"), chips - 165 + 2 * 135);
    EXPECT_EQ(Held("ore"), ore - 300);
    player.WaitForText("+135");
}

TEST_F(Market, TheChosenResourceStaysChosenAcrossTabsAndOpenings) {
    FixMarket(sandbox.world, 50, 10, 100);
    Open();
    player.Tap(window->pyriteButton);
    EXPECT_EQ(window->content->ResourceId(), "pyrite");
    EXPECT_EQ(window->pyriteButton->CurrentState(), GenericButton::State::Highlight);
    EXPECT_EQ(window->oreButton->CurrentState(), GenericButton::State::Enabled);
    EXPECT_TRUE(player.Sees("Pyrite x100"));
    // Goes through the other tabs and back, which must not ask the server for prices again.
    player.Tap(window->heliumButton);
    player.Tap(window->oreButton);
    player.Tap(window->pyriteButton);

    player.Tap(window->closeButton);
    player.Tap(player.WaitFor<Store::StoreWindow>()->marketButton);
    // The old window was closed, so the member must be given the new one before its tabs are read.
    window = player.WaitFor<MarketWindow>();
    player.WaitUntil("the pyrite tab", [&] { return window->content->ResourceId() == "pyrite"; });
    EXPECT_EQ(window->pyriteButton->CurrentState(), GenericButton::State::Highlight);
    // The prices held are still good, so nothing more was asked.
    EXPECT_EQ(sandbox.station.Received(Opcode::MarketInfo).size(), 1);
}

TEST_F(Market, HoldingAStepButtonRepeatsTheStep) {
    FixMarket(sandbox.world, 50, 10, 100);
    const Ref<MarketResourceView> view = Open();
    player.Hold(view->incAmountButton->Object(), 2);
    const int held = view->TradeAmount();
    // More than four steps beyond the starting 100, so holding did repeat. The remainder check
    // then shows that every step was a whole order.
    EXPECT_GT(held, 500);
    EXPECT_EQ(held % 100, 0);
    player.Hold(view->decAmountButton->Object(), 1);
    EXPECT_LT(view->TradeAmount(), held);
    // Held longer than needed, to see that the repeat stops at one order and does not run below
    // it.
    player.Hold(view->decAmountButton->Object(), 4);
    EXPECT_EQ(view->TradeAmount(), 100);
}

TEST_F(Market, AmountsStopAtTheLargestWholeOrderWithinAMillion) {
    // Orders of 300 do not divide a million evenly: 3,333 of them make 999,900, and one more would
    // be 1,000,200.
    FixMarket(sandbox.world, 50, 10, 300);
    // The full purchase costs 183,315 chips, far more than the 18,900 the veteran has.
    ann.station.inventory.Set("chips", 200'000);
    const Ref<MarketResourceView> view = Open();
    // The repeat soon reaches its fastest, which is still some 3,000 steps away from the top.
    player.Hold(view->incAmountButton->Object(), 170);
    EXPECT_EQ(Shown(view->selectedAmount), "999,900");
    // 3,333 orders at 50, with a tenth on top.
    EXPECT_EQ(Shown(view->amountBuyPrice), "183,315");
    player.Tap(view->buyButton);
    EXPECT_EQ(Orders(Opcode::MarketBuy).at(0).Required<int>("amount"), 999'900);
    EXPECT_EQ(Orders(Opcode::MarketBuy).at(0).Required<int>("expectedCost"), 183'315);
}

// Covers three separate reasons: too little in store, a resource that the market does not sell,
// and one that it does not list at all.
TEST_F(Market, WhatCannotBeTradedShowsItsDisabledFace) {
    Sandbox::ShopControl::DisableBuying(sandbox.world, "pyrite");
    Sandbox::ShopControl::Unlist(sandbox.world, "helium3");
    // Too little for the order that the view opens with, so selling is disabled and its price
    // takes the unaffordable colour.
    ann.station.inventory.Set("ore", 10);
    const Ref<MarketResourceView> view = Open();
    EXPECT_EQ(view->sellButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(view->amountSellPrice->Color(), MarketResourceView::Unaffordable);

    player.Tap(window->pyriteButton);
    EXPECT_FALSE(view->buyEnabledContainer->IsActiveSelf());
    EXPECT_TRUE(player.Sees("The market is not selling this now."));
    // Selling stays open, since only buying was stopped for pyrite.
    EXPECT_TRUE(view->sellEnabledContainer->IsActiveSelf());

    player.Tap(window->heliumButton);
    EXPECT_TRUE(view->buyDisabledContainer->IsActiveSelf());
    EXPECT_TRUE(view->sellDisabledContainer->IsActiveSelf());
    // Without a listing there is no value to show and no history to draw, but the tax is still
    // given.
    EXPECT_EQ(Shown(view->currentRates), "Value: -\nTax: 10%");
    EXPECT_EQ(std::ranges::count_if(view->historyGraph->bars,
                                    [](const Ref<Picture>& bar) { return bar->Object().IsActiveSelf(); }),
              0);
    player.Screenshot("market-unlisted");
}

TEST_F(Market, AnOrderSizeBeyondOneTradeDisablesBothTrades) {
    // A single order is one unit above the million allowed in a trade, so no whole order fits and
    // there is no price at all.
    FixMarket(sandbox.world, 50, 10, 1'000'001);
    const Ref<MarketResourceView> view = Open();
    EXPECT_TRUE(view->buyDisabledContainer->IsActiveSelf());
    EXPECT_TRUE(view->sellDisabledContainer->IsActiveSelf());
    EXPECT_EQ(view->PurchasePrice(), std::nullopt);
}

TEST_F(Market, ARefusalReadsInThePlayersLanguage) {
    FixMarket(sandbox.world, 50, 10, 100);
    const Ref<MarketResourceView> view = Open();
    Translation::SetCurrentLanguage("ES");
    // Changed on the server only. The client still expects 55 for an order, so the server refuses
    // the purchase.
    FixMarket(sandbox.world, 60, 10, 100);
    player.Tap(view->buyButton);
    player.WaitForText("El precio ha cambiado.");
    player.Screenshot("market-refusal-es");
}

TEST_F(Market, ARefusedTradeShowsWhyAndReloadsThePrices) {
    FixMarket(sandbox.world, 50, 10, 100);
    const Ref<MarketResourceView> view = Open();
    FixMarket(sandbox.world, 60, 10, 100);
    player.Tap(view->buyButton);
    player.WaitForText("The price has changed.");
    player.Tap("Accept");
    player.WaitUntil("the new price", [] {
        // Looked up on each try and checked for null, so the wait does not depend on the view that
        // was open before the reload.
        const Ref<MarketResourceView> shown = Player::Find<MarketResourceView>();
        // 60 and a tenth on top; the old price read 55.
        return shown && shown->amountBuyPrice->Text() == "66";
    });
    // One request on opening and one after the refusal.
    EXPECT_EQ(sandbox.station.Received(Opcode::MarketInfo).size(), 2);
}

TEST_F(Market, TheGraphSpansALittleBeyondThePrices) {
    FixMarket(sandbox.world, 1000, 10, 100);
    // Three prices from 1,000 to 1,200. The scale runs from 985 to 1,219, a little past both ends,
    // so even the lowest price has a bar with some length.
    sandbox.world.market.items.at(0).historicPrices = {1000, 1200, 1100};
    const Ref<MarketResourceView> view = Open();
    player.Wait(3);
    const MarketHistoryGraph& graph = *view->historyGraph;
    EXPECT_EQ(graph.lowPrice->Text(), "985");
    EXPECT_EQ(graph.highPrice->Text(), "1,219");
    EXPECT_NEAR(graph.Length(0), 0.346, 0.002);
    EXPECT_NEAR(graph.Length(1), 1.628, 0.002);
    // There are only three prices, so the fourth bar is unused and must be hidden.
    EXPECT_FALSE(graph.bars.at(3)->Object().IsActiveSelf());
}

TEST_F(Market, WorksInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    Sandbox::ShopControl::DisableBuying(sandbox.world, "ore");
    Open();
    Translation::SetCurrentLanguage("ES");
    // Closed and opened again so that the window is built with the Spanish texts.
    player.Back();
    GameWindowController::OpenMarket(false);
    const Ref<MarketResourceView> view = player.WaitFor<MarketResourceView>();
    EXPECT_TRUE(player.Sees("El mercado no vende esto ahora."));
    EXPECT_TRUE(player.Sees("Impuesto: 10%"));
    player.Screenshot("market-es-5x4");
    // Buying was stopped for ore only. The window is looked up again because the member still
    // holds the one that was closed.
    player.Tap(Player::Find<MarketWindow>()->pyriteButton);
    player.Tap(view->buyButton);
    EXPECT_EQ(Orders(Opcode::MarketBuy).size(), 1);
    player.Back();
    player.WaitUntilGone<MarketWindow>();
}

TEST_F(Market, ADoubleClickTradesOnceAndATapASecondLaterTradesAgain) {
    // With no tax both prices are 46, and the default holdings cover all the trades made here.
    FixMarket(sandbox.world, 46, 0, 100);
    const Ref<MarketResourceView> view = Open();
    const std::vector<std::pair<Ref<GenericButton>, Opcode>> trades{{view->buyButton, Opcode::MarketBuy},
                                                                    {view->sellButton, Opcode::MarketSell}};
    for (const auto& [button, opCode] : trades) {
        player.DoubleTap(*button);
        EXPECT_EQ(Orders(opCode).size(), 1) << ToUnderlying(opCode);
        player.Wait(1);
        // A second later the same place must take a tap again, so the guard against double clicks
        // may not leave the button dead.
        player.TapAt(player.PositionOf(button->Object()));
        EXPECT_EQ(Orders(opCode).size(), 2) << ToUnderlying(opCode);
    }
}

} // namespace Com::Brenmoor::Talvane::Windows
