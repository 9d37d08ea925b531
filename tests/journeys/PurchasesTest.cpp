/*
 * Follows credit packs from the places that offer them, through the vendor's confirmation sheet,
 * to the credits that arrive. The fixture gives the player 20 credits, and its helpers open the
 * store, run into a shortfall or confirm a purchase. Outcomes are read from two sides: the
 * client's own inventory, and the messages the sandbox station received. A purchase counts as
 * redeemed only when the station has been sent its Purchase message, so cancelled ones must leave
 * that count at zero.
 */
#include "windows/economy/purchases/PurchasesWindow.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "model/Inventory.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "net/client/Opcode.h"
#include "sandbox/vendors/VendorSheet.h"
#include "sandbox/world/ShopControl.h"
#include "support/journeys/DesktopCulture.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/Screen.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/UIContainer.h"
#include "ui/windows/WindowController.h"
#include "windows/economy/fleets/FleetSkillsView.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/inventory/InventoryWindow.h"
#include "windows/economy/items/ItemInfoPopup.h"
#include "windows/economy/market/MarketResourceView.h"
#include "windows/economy/market/MarketWindow.h"
#include "windows/economy/purchases/CreditRequiredPopup.h"
#include "windows/economy/purchases/PurchasePanelScrollArea.h"
#include "windows/economy/purchases/PurchasePanelUI.h"
#include "windows/economy/purchases/StorePromoItemPanel.h"
#include "windows/economy/store/StoreGroupPanel.h"
#include "windows/economy/store/StoreGroupWindow.h"
#include "windows/economy/store/StoreItemPanel.h"
#include "windows/economy/store/StoreWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {
namespace {

using State = GenericButton::State;

constexpr const char* Product = "com.brenmoor.talvane.";
constexpr double LifeSeconds = 4;

/// The veteran holds 20 credits here. The packs give 100, 550, 1,200, 2,600, 7,000 and 15,000 credits, and a bundle
/// of 1,500 credits with items is promoted, on sale and limited to one.
class CreditPacks : public JourneyTest {
protected:
    // The account is a member with an initialiser, so it already exists when this body runs, and
    // the balance is set before a test starts the game.
    CreditPacks() { ann.station.inventory.Set("credits", 20); }

    Ref<Store::StoreWindow> OpenFront() {
        StartAtHome();
        player.Tap("Store");
        return player.WaitFor<Store::StoreWindow>();
    }

    /// Opens the credit packs from the store's front page with the game in Spanish, and waits for the offers.
    void OpenOffersInSpanish() {
        const Ref<Store::StoreWindow> front = OpenFront();
        // The language changes only after the store was opened by its English label; from here on
        // the button is reached through its field.
        Translation::SetCurrentLanguage("ES");
        player.Tap(front->iapButton);
        player.WaitFor<PurchasesWindow>();
        player.WaitUntil("the offers", [] { return Player::Sees("Paquete de ataque Vengador"); });
    }

    /// Asks for a corvette hull at 40 credits, 20 more than the player holds.
    Ref<CreditRequiredPopup> FallShort() {
        OpenFront();
        for (const Ref<Store::StoreGroupPanel>& panel : Scene::FindAll<Store::StoreGroupPanel>()) {
            if (panel->GroupID == "shipyard") {
                player.Tap(panel->viewButton);
                break;
            }
        }
        player.WaitFor<Store::StoreGroupWindow>();
        for (const Ref<Store::StoreItemPanel>& offer : Scene::FindAll<Store::StoreItemPanel>()) {
            // Panels that are not in use can still be found in the scene, so inactive ones are
            // passed over before the item is read.
            if (offer->IsActiveAndEnabled() && offer->Item()->reward._id == "chullcorvette") {
                // The button stays enabled although the player is 20 credits short, as it is the
                // tap that leads to the popup.
                EXPECT_EQ(offer->purchaseButton->CurrentState(), State::Enabled);
                player.Tap(offer->purchaseButton);
                break;
            }
        }
        return player.WaitFor<CreditRequiredPopup>();
    }

    static std::string IdOf(const PurchasePanelUI& panel) {
        // Cuts off as many characters as the product prefix has, without comparing them:
        // "com.brenmoor.talvane.tinycredits" gives "tinycredits". An id shorter than the prefix
        // makes substr throw.
        return panel.Definition()->_id.substr(std::strlen(Product));
    }
    /// The store asks before it takes money, naming the pack and its price.
    void Confirm(std::string_view pack, std::string_view price, const char* screenshot = nullptr) {
        player.WaitForText(pack);
        EXPECT_TRUE(player.Sees(price));
        // Nothing may be redeemed before Buy is tapped. This also means the helper fits only the
        // first purchase of a test, since a second would find the count at 1.
        EXPECT_EQ(Redeemed(), 0);
        if (screenshot) {
            player.Screenshot(screenshot);
        }
        player.Tap("Buy");
    }
    // Reads the balance the client holds, not the sandbox account in `ann`, so it shows that the
    // purchase has reached the game.
    static int Credits() { return StationManager::station->inventory.CountOf("credits"); }
    std::size_t Redeemed() const { return sandbox.station.Received(Opcode::Purchase).size(); }

    Sandbox::Account& ann = Remember();
};

/// Whether the object lies at or below `root`.
bool IsWithin(const SceneObject* object, const SceneObject& root) {
    // Climbs from the object itself through its parents, so the root counts as within itself, and
    // a null object gives false.
    for (; object; object = object->Parent()) {
        if (object == &root) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(CreditPacks, AShortfallOffersTheSmallestPackThatCoversItAndClosesOnceItIsBought) {
    const Ref<CreditRequiredPopup> popup = FallShort();
    // The shortfall is 20, and the pack of 100 is the smallest that covers it. The bundle is
    // offered beside it as a promotion, whatever the shortfall.
    EXPECT_EQ(IdOf(*popup->requiredPurchase), "tinycredits");
    EXPECT_EQ(IdOf(*popup->offeredPurchase), "shippack001");
    EXPECT_TRUE(popup->offeredPurchase->saleContainer->IsActiveSelf());
    player.Wait(5);
    player.Screenshot("credits-required");

    player.Tap(popup->requiredPurchase->purchaseButton);
    Confirm("Handful of Credits", "$0.99");
    player.WaitUntilGone<CreditRequiredPopup>();
    EXPECT_EQ(Redeemed(), 1);
    EXPECT_EQ(sandbox.station.Received(Opcode::Purchase)[0]
                  .Required<MessageDictionary>("purchaseInfo")
                  .Required<std::string>("cartType"),
              "StoreNormal");
    player.WaitForText("Purchase Complete");
    // 20 + 100 = 120: buying the pack closes the popup but does not go on to buy the hull, which
    // would have taken 40.
    EXPECT_EQ(Credits(), 120);
    EXPECT_TRUE(Player::Find<Store::StoreGroupWindow>());
}

TEST_F(CreditPacks, ToastsLieClearOfTheTitleAndTheFirstLinesOfTheWindowInFront) {
    // One toast, and the three of a bundle that lands at once: the column is placed as a whole.
    const auto expectClear = [this](const char* screenshot, const Inventory& items) {
        // Toasts left from an earlier call would be measured against the wrong window or size and
        // would add their texts to the count, so the column must be empty first.
        player.WaitUntil("the earlier toasts gone", [] { return GameAlertManager::instance->Showing().empty(); });
        GameAlertManager::AddItemRewards(items);
        player.Wait(1);
        // The popup is in the front layer; once it is closed that layer is empty and the store or
        // market behind it is measured instead.
        const Ref<IWindow> window = WindowController::Get(WindowLayer::Front)
                                        ? WindowController::Get(WindowLayer::Front)
                                        : WindowController::Get(WindowLayer::Back);
        const UIContainer& frame = *window->AttachedObject().GetInChildren<UIContainer>();
        const Rect title = Screen::RectOf(frame.headerBackground->Object()).value();
        // The first line of the content is the highest below the header, tabs and all.
        const Rect header =
            Screen::RectOf((frame.ShowSubmenu() ? frame.menuBackground : frame.headerBackground)->Object()).value();
        std::optional<ShownText> first;
        for (const ShownText& shown : Screen::Texts()) {
            // The y axis points up, so content has its top at or below the header's lower edge.
            // With that edge at 900, texts with tops at 880 and 850 both qualify, and the one at
            // 880 is kept as the first line.
            const bool isContent = IsWithin(shown.object.Get(), window->AttachedObject()) &&
                                   shown.area.max.y <= header.min.y && !shown.text.empty();
            if (isContent && (!first || shown.area.max.y > first->area.max.y)) {
                first = shown;
            }
        }
        // An ASSERT inside the lambda leaves only the lambda, so the test goes on with the next
        // window. It also guards the uses of `first` below.
        ASSERT_TRUE(first) << screenshot;
        // Each toast, while it shows; those that find no room show in their turn.
        const auto shownClear = [&] {
            std::vector<std::string> texts;
            for (const Ref<BasicGameAlert>& alert : GameAlertManager::instance->Showing()) {
                // A toast still waiting for room is listed but not active, and has no place on
                // screen to measure yet.
                if (!alert->IsActiveAndEnabled()) {
                    continue;
                }
                const Rect toast = Screen::RectOf(alert->Object()).value();
                EXPECT_FALSE(toast.Overlaps(title)) << screenshot;
                EXPECT_FALSE(toast.Overlaps(first->area)) << screenshot << " covers \"" << first->text << "\"";
                EXPECT_GE(toast.min.x, 0) << screenshot;
                EXPECT_LE(toast.max.x, static_cast<float>(Display::Width())) << screenshot;
                texts.push_back(alert->message->Text());
            }
            return texts;
        };
        ASSERT_FALSE(shownClear().empty()) << screenshot;
        player.Screenshot(screenshot);
        std::set<std::string> seen;
        player.WaitUntil(
            "every toast in its turn",
            [&] {
                // Calling shownClear again measures the toasts at each poll, so those that appear
                // later are checked too. Texts gather in a set, where a toast seen twice counts
                // once.
                std::ranges::copy(shownClear(), std::inserter(seen, seen.end()));
                // One toast is expected for an entry, whatever its amount: the bundle has three
                // entries and so needs three different texts, not 1,505.
                return seen.size() == items.size();
            },
            4 * LifeSeconds);
    };
    const Inventory one{{"chulltitan", 1}};
    const Inventory bundle{{"credits", 1500}, {"ctechr", 3}, {"javm2e", 2}};
    Display::SetSize(1920, 1080);
    FallShort();
    expectClear("toast-over-popup", one);
    expectClear("toasts-three-over-popup", bundle);
    // The window stays open while the display changes from 16:9 to 5:4, so its layout has to
    // follow before the toasts are measured.
    Display::SetSize(1280, 1024);
    expectClear("toast-over-popup-5x4", one);
    expectClear("toasts-three-over-popup-5x4", bundle);
    // Closing the popup leaves the store window in the back layer, which the following calls
    // measure.
    player.Back();
    player.WaitUntilGone<CreditRequiredPopup>();
    Display::SetSize(1920, 1080);
    expectClear("toast-over-store", one);
    expectClear("toasts-three-over-store", bundle);
    Display::SetSize(1280, 1024);
    expectClear("toast-over-store-5x4", one);
    expectClear("toasts-three-over-store-5x4", bundle);
    player.Back();
    player.Tap("Store");
    player.Tap(player.WaitFor<Store::StoreWindow>()->marketButton);
    player.WaitFor<MarketWindow>();
    expectClear("toast-over-market-5x4", one);
}

TEST_F(CreditPacks, ACancelledPurchaseLeavesThePopupAsItWas) {
    const Ref<CreditRequiredPopup> popup = FallShort();
    player.Tap(popup->offeredPurchase->purchaseButton);
    player.WaitForText("Avenger Strike Pack");
    player.Tap("Cancel");
    player.Wait(1);
    // The cancellation must be reported with its product and reason, which tells it apart from a
    // purchase that never began.
    EXPECT_TRUE(log.Contains("OnPurchaseFailed: com.brenmoor.talvane.shippack001 UserCancelled"));
    EXPECT_TRUE(popup->IsActiveAndEnabled());
    // Both buttons must be usable again, so that the player can try either pack after cancelling.
    EXPECT_EQ(popup->requiredPurchase->purchaseButton->CurrentState(), State::Enabled);
    EXPECT_EQ(popup->offeredPurchase->purchaseButton->CurrentState(), State::Enabled);
    EXPECT_EQ(Redeemed(), 0);

    player.Back();
    player.WaitUntilGone<CreditRequiredPopup>();
    EXPECT_TRUE(Player::Find<Store::StoreGroupWindow>());
}

TEST_F(CreditPacks, AShortfallThatNoPackCoversShowsOnlyTheOfferWithoutAnEmptyHeading) {
    StartAtHome();
    // The largest pack gives 15,000 credits, so none covers 20,000, even with the 20 already held
    // counted in. The section for the fitting pack must then be hidden along with its heading.
    GameWindowController::OpenCreditsRequired(20'000);
    const Ref<CreditRequiredPopup> popup = player.WaitFor<CreditRequiredPopup>();
    EXPECT_FALSE(popup->requiredSection->IsActiveSelf());
    EXPECT_TRUE(popup->offeredSection->IsActiveSelf());
    EXPECT_EQ(IdOf(*popup->offeredPurchase), "shippack001");
}

TEST_F(CreditPacks, WithNoPackToSellAShortfallDoesNothing) {
    // The prices are removed before the game starts, so the store has no pack to offer from its
    // first request.
    sandbox.vendors.store.prices.clear();
    Sandbox::Account& account = ann;
    account.station.inventory.Set("credits", 20);
    OpenFront();
    GameWindowController::OpenStoreGroupWindow("shipyard");
    player.WaitFor<Store::StoreGroupWindow>();
    for (const Ref<Store::StoreItemPanel>& offer : Scene::FindAll<Store::StoreItemPanel>()) {
        if (offer->IsActiveAndEnabled() && offer->Item()->reward._id == "chullcorvette") {
            player.Tap(offer->purchaseButton);
            break;
        }
    }
    // Leaves time for a popup or a message to turn up before the checks that neither did.
    player.Wait(0.5);
    EXPECT_FALSE(Player::Find<CreditRequiredPopup>());
    // StorePurchase is the request that spends credits on an item, unlike Purchase, which redeems
    // a pack bought with money. With too few credits it must not be sent.
    EXPECT_TRUE(sandbox.station.Received(Opcode::StorePurchase).empty());
}

TEST_F(CreditPacks, TheListPutsBundlesOnWidePanelsAndPlainPacksTwoToARow) {
    // The sale is started before the store opens, and it changes the panel's badge and the cart
    // type reported further down.
    Sandbox::ShopControl::RunSale(sandbox.world, std::string(Product) + "smallcredits", TimeSpan::FromHours(5));
    player.Tap(OpenFront()->iapButton);
    const Ref<PurchasesWindow> window = player.WaitFor<PurchasesWindow>();
    const std::vector<Ref<SceneObject>>& panels = window->scrollArea->Panels();
    // By price: the bundle, then the plain packs in pairs.
    ASSERT_EQ(panels.size(), 4);
    const Ref<PurchasePanelUI> bundle = panels[0]->Get<PurchasePanelUI>();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(IdOf(*bundle), "shippack001");
    EXPECT_EQ(bundle->BonusItems().size(), 2);
    EXPECT_TRUE(bundle->limitedContainer->IsActiveSelf());
    EXPECT_EQ(bundle->limitedAmount->Text(), "1 left");
    const Ref<PurchasePanelSplitUI> first = panels[1]->Get<PurchasePanelSplitUI>();
    EXPECT_EQ(IdOf(*first->topPanel), "tinycredits");
    EXPECT_EQ(IdOf(*first->bottomPanel), "smallcredits");
    EXPECT_TRUE(first->bottomPanel->saleContainer->IsActiveSelf());
    EXPECT_FALSE(first->topPanel->itemListContainer->IsActiveSelf());
    player.Wait(5);
    player.Screenshot("purchases");

    player.Tap(first->bottomPanel->purchaseButton);
    Confirm("Pouch of Credits", "$4.99");
    player.WaitForText("Purchase Complete");
    // 20 + 550 = 570: the sale lowers the price, not the number of credits.
    EXPECT_EQ(Credits(), 570);
    EXPECT_EQ(sandbox.station.Received(Opcode::Purchase)[0]
                  .Required<MessageDictionary>("purchaseInfo")
                  .Required<std::string>("cartType"),
              "StoreSale");

    player.Tap(window->closeButton);
    player.WaitFor<Store::StoreWindow>();
}

TEST_F(CreditPacks, TheOffersReadInSpanish) {
    OpenOffersInSpanish();
    EXPECT_TRUE(player.Sees("Puñado de créditos"));
    EXPECT_FALSE(player.Sees("Avenger Strike Pack"));
    player.Wait(5);
    player.Screenshot("store-es-offers");

    // The device's own sheet speaks the device's language too.
    player.Tap("$0.99");
    player.WaitForText("Compra única: $0.99");
    EXPECT_EQ(Scene::FindAll<Sandbox::VendorSheet>().at(0)->titleText->Text(), "Puñado de créditos");
    player.Screenshot("store-es-confirm");
    player.Tap("Cancelar");
    EXPECT_EQ(Redeemed(), 0);
}

TEST_F(CreditPacks, ThePricesAreWrittenAsTheDesktopWritesMoney) {
    // Created before the game starts and kept to the end of the test, so that the prices are
    // formatted under this culture throughout.
    const DesktopCulture spanishDesktop("es_ES.UTF-8");
    OpenOffersInSpanish();
    // A no-break space stands between amount and currency. The escape takes exactly four hex
    // digits, so the U of "US$" is not read as part of it.
    EXPECT_TRUE(player.Sees("14,99\u00A0US$"));
    EXPECT_FALSE(player.Sees("$14.99"));
    player.Wait(5);
    player.Screenshot("store-es-desktop-prices");

    player.Tap("0,99\u00A0US$");
    player.WaitForText("Compra única: 0,99\u00A0US$");
    player.Tap("Cancelar");
}

TEST_F(CreditPacks, ThePromotionIsBoughtFromTheFrontPageAndStaysShownOnceSoldOut) {
    OpenFront();
    const Ref<StorePromoItemPanel> promotion = player.WaitFor<StorePromoItemPanel>();
    EXPECT_TRUE(promotion->showPromotionContainer->IsActiveSelf());
    EXPECT_TRUE(player.Sees("Promotion Available!"));
    EXPECT_EQ(std::ranges::count_if(promotion->current, [](const auto& item) { return item->Object().IsActiveSelf(); }),
              3);

    player.Tap(promotion->purchaseButton);
    Confirm("Avenger Strike Pack", "$14.99", "store-confirm");
    player.WaitForText("Purchase Complete");
    // 20 + 1,500 = 1,520; the bundle's other items do not count towards the balance.
    EXPECT_EQ(Credits(), 1520);
    // The bundle is limited to one, so this purchase uses it up. The button changes some time
    // after the purchase completes, hence the wait.
    player.WaitUntil("the sold-out promotion",
                     [&] { return promotion->purchaseButton->CurrentState() == State::Disabled; });
    EXPECT_TRUE(promotion->showPromotionContainer->IsActiveSelf());
    EXPECT_EQ(sandbox.station.Received(Opcode::Purchase)[0]
                  .Required<MessageDictionary>("purchaseInfo")
                  .Required<std::string>("cartType"),
              "StoreSaleLimited");
}

TEST_F(CreditPacks, TheHoldsButtonsLeadToThePacksAndTheMarketAndASkillResetShortOfCreditsOffersAPack) {
    StartAtHome();
    const auto openHold = [&] {
        // The hold may still be open after coming back from the market, and is then reused instead
        // of tapping its button again.
        if (!Player::Find<Items::InventoryWindow>()) {
            player.Tap("Inventory");
        }
        return player.WaitFor<Items::InventoryWindow>();
    };
    player.Tap(openHold()->creditButton);
    player.Tap(player.WaitFor<PurchasesWindow>()->closeButton);
    player.WaitFor<Store::StoreWindow>();
    player.Back();

    // A pointer to member names the button rather than a particular window's copy of it, so it can
    // be applied to whichever hold is open in that round.
    struct Case {
        Ref<ItemDisplay> Items::InventoryWindow::*tile;
        const char* resourceId;
    };
    for (const Case& each :
         {Case{&Items::InventoryWindow::oreButton, "ore"}, Case{&Items::InventoryWindow::pyriteButton, "pyrite"},
          Case{&Items::InventoryWindow::helium3Button, "helium3"}}) {
        player.Tap((*openHold()).*each.tile);
        player.Tap(player.WaitFor<Items::ItemInfoPopup>()->getMoreButton);
        const Ref<MarketWindow> market = player.WaitFor<MarketWindow>();
        // The content is enabled only once the prices have arrived, so the resource is read after
        // that.
        player.WaitUntil("the market's prices", [&] { return market->content->IsActiveAndEnabled(); });
        EXPECT_EQ(market->content->ResourceId(), each.resourceId);
        player.Back();
    }
    // The number of windows still stacked can vary, so Back is pressed until the hold is gone and
    // the station's modules can be tapped.
    while (Player::Find<Items::InventoryWindow>()) {
        player.Back();
    }

    player.Tap(ModuleLabel("Fleet Bay", ann, ModuleType::ShipYard));
    player.Tap(player.WaitFor<Fleets::FleetWindow>()->skillsButton);
    player.Tap(player.WaitFor<Fleets::FleetSkillsView>()->resetButton);
    // The reset asks for its whole price, which the smallest pack covers.
    const Ref<CreditRequiredPopup> popup = player.WaitFor<CreditRequiredPopup>();
    EXPECT_EQ(IdOf(*popup->requiredPurchase), "tinycredits");
    // The shortfall is noticed before anything is asked of the station, so no reset may have been
    // sent.
    EXPECT_TRUE(sandbox.station.Received(Opcode::ResetSkills).empty());
}

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
