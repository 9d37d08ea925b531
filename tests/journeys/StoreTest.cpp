/*
 * Plays the store as a player would, from the home screen through the front page into single
 * stores, against a sandbox world that each test can alter. World changes that the client must
 * start with are made before OpenFront, because that call starts the session. Panel and Offer look
 * controls up by id in the live scene, so the tests tap what is shown at that moment. Results are
 * checked in the controls, in the client's inventory and in the requests that the sandbox station
 * received.
 */
#include "windows/economy/store/StoreWindow.h"

#include "engine/render/Display.h"
#include "net/client/Opcode.h"
#include "sandbox/world/ShopControl.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/store/StoreGroupPanel.h"
#include "windows/economy/store/StoreGroupWindow.h"
#include "windows/economy/store/StoreItemGroupPanel.h"
#include "windows/economy/store/StoreItemPanel.h"

namespace Com::Brenmoor::Talvane::Windows::Store {
namespace {

using State = GenericButton::State;

/// The veteran holds 2,450 credits and 18,900 chips.
class Stores : public JourneyTest {
protected:
    Ref<StoreWindow> OpenFront() {
        StartAtHome();
        player.Tap("Store");
        return player.WaitFor<StoreWindow>();
    }

    Ref<StoreGroupWindow> Enter(const std::string& groupId) {
        player.Tap(Panel(groupId).viewButton);
        return player.WaitFor<StoreGroupWindow>();
    }

    // The front page must be showing: an inactive panel with the same id is passed over, and
    // finding none throws, which fails the test at the lookup instead of at a later tap.
    static StoreGroupPanel& Panel(const std::string& groupId) {
        for (const Ref<StoreGroupPanel>& panel : Scene::FindAll<StoreGroupPanel>()) {
            if (panel->GroupID == groupId && panel->IsActiveAndEnabled()) {
                return *panel;
            }
        }
        throw std::out_of_range("No panel for " + groupId);
    }

    static StoreItemPanel& Offer(const std::string& rewardId) {
        for (const Ref<StoreItemPanel>& panel : Scene::FindAll<StoreItemPanel>()) {
            // A panel can be active without an item, so Item() is tested before its reward is
            // read.
            if (panel->IsActiveAndEnabled() && panel->Item() && panel->Item()->reward._id == rewardId) {
                return *panel;
            }
        }
        throw std::out_of_range("No offer of " + rewardId);
    }

    // Left column first, then right: {2, 1} stands for three offers with the odd one on the left.
    static std::vector<std::size_t> ColumnSizes(const StoreItemGroupPanel& category) {
        return {category.scrollLeftArea->All().size(), category.scrollRightArea->All().size()};
    }

    // Reads the client's copy of the inventory, not the sandbox account, so it shows what has
    // reached the player's side.
    static int Held(const std::string& id) { return StationManager::station->inventory.CountOf(id); }

    Sandbox::Account& ann = Remember();
};

} // namespace

TEST_F(Stores, AnOfferIsExchangedAndItsButtonFollowsWhatIsHeld) {
    // With 5,000 chips one weapon is within reach and another is not: the purchase below takes
    // 2,400 and leaves 2,600, while x10m1e stays disabled until the balance is raised to 9,800.
    ann.station.inventory.Set("chips", 5000);
    OpenFront();
    player.Wait(5);
    player.Screenshot("store");
    const Ref<StoreGroupWindow> window = Enter("blackmarket");
    EXPECT_TRUE(player.Sees("Black Market"));
    const StoreItemGroupPanel& weapons = *window->itemPanelScrollArea->All().at(0);
    EXPECT_EQ(ColumnSizes(weapons), (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(Offer("x10m1e").purchaseButton->CurrentState(), State::Disabled);

    player.Tap(Offer("railgunm2r").purchaseButton);
    player.WaitForText("+1");
    // Asserted, not just expected, because the next line indexes the first request.
    ASSERT_EQ(sandbox.station.Received(Opcode::StorePurchase).size(), 1);
    EXPECT_EQ(sandbox.station.Received(Opcode::StorePurchase)[0].Required<std::string>("itemId"), "chips-railgunm2r-1");
    EXPECT_EQ(Held("chips"), 2600);
    EXPECT_EQ(Offer("particlem2e").purchaseButton->CurrentState(), State::Disabled);

    // Set changes the sandbox account alone; PushChanges sends the new balance on, and the button
    // follows some time later, hence the wait.
    ann.station.inventory.Set("chips", 9800);
    sandbox.station.PushChanges();
    player.WaitUntil("the dearest weapon",
                     [] { return Offer("x10m1e").purchaseButton->CurrentState() == State::Enabled; });

    // The window's own close button leads back to the front page, without another tap on the menu.
    player.Tap(window->closeButton);
    player.WaitFor<StoreWindow>();
}

TEST_F(Stores, AClosedStoreCannotBeEnteredFromTheFrontPage) {
    Sandbox::ShopControl::CloseStore(sandbox.world, "research");
    OpenFront();
    const StoreGroupPanel& research = Panel("research");
    EXPECT_EQ(research.viewButton->CurrentState(), State::Disabled);
    EXPECT_TRUE(research.closedContainer->IsActiveSelf());
    EXPECT_TRUE(player.Sees("Closed for now"));
    EXPECT_FALSE(Panel("refinery").closedContainer->IsActiveSelf());
    // The tap goes to the disabled button on purpose: its look alone would not prove that the
    // store stays shut.
    player.Tap(research.viewButton);
    EXPECT_FALSE(Player::Find<StoreGroupWindow>());
}

TEST_F(Stores, TheWarDepotAlsoSellsTheCorporationsSuppliesAndSkipsWhatTheCodexLacks) {
    // The extra offer is in the world before the session starts, so the windows entered below have
    // to lay out with it in the data.
    sandbox.world.stores.at(0).categorys.at(0).items.push_back({"mystery", {"credits", 5}, {"nosuchitem", 1}});
    OpenFront();
    const Ref<StoreGroupWindow> war = Enter("war");
    // The second category is indexed without a check below, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(war->itemPanelScrollArea->Count(), 2);
    EXPECT_TRUE(player.Sees("Corporation supplies"));
    EXPECT_EQ(ColumnSizes(*war->itemPanelScrollArea->All()[1]), (std::vector<std::size_t>{1, 1}));

    player.Back();
    // Enter waits for a StoreGroupWindow of any store, so the war window must be gone first or it
    // could be taken for the refinery's.
    player.WaitUntilGone<StoreGroupWindow>();
    player.Tap("Store");
    const Ref<StoreGroupWindow> refinery = Enter("refinery");
    EXPECT_EQ(ColumnSizes(*refinery->itemPanelScrollArea->All()[0]), (std::vector<std::size_t>{2, 2}));
}

TEST_F(Stores, TheXenoExchangeLeadsBackToTheFrontPage) {
    const Ref<StoreWindow> front = OpenFront();
    player.Tap(front->xenoButton);
    const Ref<XenoStoreWindow> xeno = player.WaitFor<XenoStoreWindow>();
    EXPECT_TRUE(player.Sees("Xeno technology"));
    player.Wait(1);
    player.Screenshot("store-xeno");
    player.Tap(xeno->closeButton);
    player.Tap(player.WaitFor<StoreWindow>()->xenoButton);
    player.WaitFor<XenoStoreWindow>();
    // Going back only hides the window.
    player.Back();
    player.WaitUntilGone<XenoStoreWindow>();
    EXPECT_FALSE(Player::Find<StoreWindow>());
}

TEST_F(Stores, AVanishedXenoExchangeReturnsToTheFrontPage) {
    std::erase_if(sandbox.world.stores, [](const StoreGroup& store) { return store._id == "xeno"; });
    player.Tap(OpenFront()->xenoButton);
    // A fixed wait, since the expected outcome is that no exchange window stays open and there is
    // nothing to wait for.
    player.Wait(0.5);
    EXPECT_FALSE(Player::Find<XenoStoreWindow>());
    EXPECT_TRUE(Player::Find<StoreWindow>());
}

TEST_F(Stores, TheSaleBannerCountsDownAndGoesWithTheLastSale) {
    // Five years outlast the test, so this offer cannot expire while the short sale counts down.
    sandbox.world.offers.back().expireAt = DateTime::UtcNow().AddYears(5);
    Sandbox::ShopControl::RunSale(sandbox.world, "com.brenmoor.talvane.mediumcredits", TimeSpan::FromSeconds(30));
    const Ref<StoreWindow> front = OpenFront();
    EXPECT_TRUE(front->saleContainer->IsActiveSelf());
    EXPECT_TRUE(player.Sees("Sale on now"));
    // Kept as a copy, to be compared with the text two seconds later.
    const std::string countdown = front->saleTimeStamp->Text();
    player.Wait(2);
    EXPECT_NE(front->saleTimeStamp->Text(), countdown);
    // Together with the two seconds above this makes 32, which is past the sale's 30 however long
    // the start took.
    player.Wait(30);
    EXPECT_FALSE(front->saleContainer->IsActiveSelf());
}

TEST_F(Stores, TheFrontPageFitsTheNarrowestScreenInSpanish) {
    Display::SetSize(1280, 1024);
    OpenFront();
    Translation::SetCurrentLanguage("ES");
    // The open page was built before the switch, so it is left and a new one opened before Spanish
    // text is looked for.
    player.Back();
    // The menu keeps the language it was made in.
    GameWindowController::OpenStoreWindow();
    player.WaitFor<StoreWindow>();
    player.Wait(5);
    EXPECT_TRUE(player.Sees("Entrar"));
    player.Screenshot("store-es-5x4");
    Enter("refinery");
    player.Back();
    player.WaitUntilGone<StoreGroupWindow>();
}

} // namespace Com::Brenmoor::Talvane::Windows::Store
