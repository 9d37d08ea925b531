/*
 * Plays the workshop's crafting, forging and upgrade pages against a sandbox server. A test first
 * arranges the account or the recipes, then calls Open, which starts the client and fills the
 * window and view that the other helpers read. Expectations on the account check what the server
 * holds, while those on the views check what the player is shown. Pages whose look matters are
 * also kept as screenshots.
 */
#include "windows/economy/workshop/WorkshopWindow.h"

#include "base/Format.h"
#include "engine/render/Display.h"
#include "model/codex/CraftingDefinition.h"
#include "model/station/Station.h"
#include "net/client/Opcode.h"
#include "sandbox/world/CodexDraft.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/Screen.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "ui/windows/RequirementsPopup.h"
#include "windows/economy/workshop/CraftingView.h"
#include "windows/economy/workshop/ForgingView.h"

namespace Com::Brenmoor::Talvane::Windows::Workshop {
namespace {

/// The veteran with an idle workshop.
class WorkshopModule : public JourneyTest {
protected:
    // The account is a member and so is already set when this body runs. Clearing the crafting
    // here, before a client starts, lets the workshop open on its idle panel, and a test can still
    // put a crafting of its own in place.
    WorkshopModule() { ann.station.production.crafting.reset(); }

    // Comes after all changes the client should find at its start. The window and the view stay
    // null until this has run, so Row and Headers cannot be used earlier.
    void Open() {
        StartAtHome();
        player.Tap(ModuleLabel("Workshop", ann, ModuleType::WorkShop));
        window = player.WaitFor<WorkshopWindow>();
        crafting = player.WaitFor<CraftingView>();
    }

    Ref<WorkshopCraftingListItem> Row(std::string_view recipe) const {
        Ref<WorkshopCraftingListItem> found;
        crafting->seperatorList.ForEach([&](WorkshopCraftingSublist& sublist) {
            // ForEach cannot be left early, so once a row is found the later sublists are skipped
            // and the first match is kept.
            found = found ? found : sublist.rows.Find([&](auto& row) { return row.definition->_id == recipe; });
        });
        // This is an expectation and not an assertion, so the test is marked as failed but the
        // empty Ref is still returned.
        EXPECT_TRUE(found) << "No row for " << recipe;
        return found;
    }

    // The titles come in the order of the list, so a test can check the sorting as well as the
    // texts.
    std::vector<std::string> Headers() const {
        std::vector<std::string> titles;
        crafting->seperatorList.ForEach(
            [&](WorkshopCraftingSublist& sublist) { titles.push_back(sublist.titleText->Text()); });
        return titles;
    }

    void TakeRewards() {
        player.WaitFor<ItemRewardsPopup>();
        player.Back();
        // The popup has to be gone before the next tap, which is meant for the window beneath it.
        player.WaitUntilGone<ItemRewardsPopup>();
    }

    /// Before the client starts, which is when it is sent the codex. The new hash keeps it from using one it has kept.
    void ReplaceRecipes(MessageList recipes) {
        sandbox.world.codexMessage.Set("craftingDefinition", std::move(recipes)).Set("hash", "other recipes");
        // The parsed codex is rebuilt from the changed message, so the sandbox works by the same
        // recipes that it sends out.
        sandbox.world.codex = MakeShared<CodexDefinition>(CodexDefinition::Read(sandbox.world.codexMessage));
    }

    // A reference to the sandbox's own account: what a test sets here is the server's state, and
    // the client learns of it when it is sent.
    Sandbox::Account& ann = Remember();
    Ref<WorkshopWindow> window;
    Ref<CraftingView> crafting;
};

} // namespace

TEST_F(WorkshopModule, AnItemIsCraftedInAChosenQualityWaitedForAndCollected) {
    Open();
    EXPECT_EQ(Headers().front(), "LEVEL 1");
    const Ref<WorkshopCraftView> panel = crafting->craftView;
    // The recipe and the item it makes have different ids: armorm1c is chosen here, and armorm1r
    // is counted in the inventory below.
    player.Tap(Row("armorm1c")->inputElement);
    EXPECT_EQ(panel->craftingDefinition->_id, "armorm1c");

    player.Tap(panel->decreaseQualityButton);
    EXPECT_EQ(panel->selectedQuality, ItemQuality::Normal);
    player.Tap(panel->increaseQualityButton);
    player.Tap(panel->increaseQualityButton);
    EXPECT_EQ(panel->selectedQuality, ItemQuality::Excellent);
    // An update of the station arrives while the player is still choosing. It must not set the
    // quality back, and the short wait lets the client take it in first.
    sandbox.station.PushChanges();
    player.Wait(0.2);
    EXPECT_EQ(panel->selectedQuality, ItemQuality::Excellent);
    player.Screenshot("workshop");

    // Counted before the craft button is tapped, since the account may already own some of these.
    const int before = ann.station.inventory.CountOf("armorm1r");
    player.Tap(panel->craftButton);
    player.WaitUntil("the busy view", [&] { return crafting->busyContainer->Object().IsActiveSelf(); });
    EXPECT_FALSE(crafting->idleContainer->IsActiveSelf());
    EXPECT_TRUE(player.Sees("Armor Plating Mk 1"));
    player.Screenshot("workshop-busy");

    // This asks the client's copy of the station, as the button tapped next is driven by the
    // client and not by the sandbox.
    player.WaitUntil(
        "the end of the crafting", [] { return StationManager::station->production.crafting->IsComplete(); }, 900);
    player.Wait(1);
    player.Tap(crafting->busyContainer->progressDisplay->button);
    TakeRewards();
    EXPECT_EQ(ann.station.inventory.CountOf("armorm1r"), before + 1);
    player.WaitUntil("the idle panel", [&] { return crafting->idleContainer->IsActiveSelf(); });
    // The chosen quality outlives the whole crafting, although the idle panel was hidden
    // meanwhile.
    EXPECT_EQ(panel->selectedQuality, ItemQuality::Excellent);
}

TEST_F(WorkshopModule, ToastsLeaveTheTabBarFree) {
    Open();
    for (const auto& [width, height] : {std::pair(1280, 800), std::pair(1280, 1024), std::pair(1680, 720)}) {
        // The size changes while the window is open, so the layout has to follow it. The shapes
        // run from 1.25 to 1 (1280 by 1024) up to about 2.33 to 1 (1680 by 720).
        Display::SetSize(width, height);
        for (const char* message : {"{T:Toast_NewsAvailable}", "{T:Toast_PromotionAvailable}"}) {
            GameAlertManager::Add("iconnews", message, {});
        }
        // Halfway through growing in, and then in place.
        for (const float wait : {0.25F, 1.0F}) {
            // The waits add up: the second look comes 1.25 after the toasts were added, not 1.0.
            player.Wait(wait);
            const std::string size = Format("{0}x{1}", width, height);
            player.Screenshot("workshop-toasts-" + size);
            const Rect tabs = Screen::RectOf(window->craftingButton->Object()).value();
            // Exactly two also proves that none is left over from the size before, and that the
            // loop below has something to check.
            ASSERT_EQ(GameAlertManager::instance->Showing().size(), 2);
            for (const Ref<BasicGameAlert>& toast : GameAlertManager::instance->Showing()) {
                const Rect area = Screen::RectOf(toast->Object()).value();
                // Only heights are compared, so a toast level with the tabs fails even if it is
                // off to one side. Touching is allowed: with tabs spanning 100 to 140, a toast
                // starting at 140 passes and one starting at 139 does not.
                EXPECT_TRUE(area.min.y >= tabs.max.y || area.max.y <= tabs.min.y)
                    << size << " " << toast->message->Text() << " spans " << area.min.y << ".." << area.max.y
                    << ", the tabs " << tabs.min.y << ".." << tabs.max.y;
            }
        }
        // Gives the two toasts time to leave. Otherwise the next size would show four and fail the
        // count.
        player.Wait(4);
    }
}

TEST_F(WorkshopModule, ALockedRecipeTellsWhatItNeeds) {
    Open();
    // The last row of the last level is taken, and the check after it makes sure that it is locked
    // for this account.
    const Ref<WorkshopCraftingListItem> locked = crafting->seperatorList.All().back()->rows.All().back();
    EXPECT_FALSE(locked->IsAvailable);
    const std::string recipe = locked->definition->_id;
    const Vector2 middle = player.PositionOf(crafting->scrollingArea->Object());
    // The row may lie far down the list. Each drag covers 400, and the loop ends as soon as the
    // row can be tapped or after 40 drags, so a list that does not scroll cannot hang the test.
    for (int drag = 0; drag < 40 && !player.CanTap(locked->Object()); ++drag) {
        player.Drag(middle - Vector2(0, 200), middle + Vector2(0, 200));
    }
    player.Tap(locked->inputElement);
    player.WaitFor<RequirementsPopup>();
    player.Back();
    player.WaitUntilGone<RequirementsPopup>();
    // A locked row explains itself but is not selected, so the panel keeps showing another recipe.
    EXPECT_NE(crafting->craftView->craftingDefinition->_id, recipe);
}

TEST_F(WorkshopModule, ARecipeWithoutALevelIsListedUnderTheFirst) {
    using Sandbox::Needs;
    using Sandbox::Price;
    ReplaceRecipes({
        MessageDictionary{{"_id", "armorm1c"}, {"c", Price(60, {{"ore", 10}})}, {"r", Needs(ModuleType::WorkShop, 2)}},
        MessageDictionary{{"_id", "pulsecannonm1c"}, {"c", Price(2400, {{"ore", 10}})}},
    });
    Open();
    // The level needed counts from zero and the header from one, so a need of 2 is listed under
    // LEVEL 3. The recipe that needs nothing counts as level zero and comes first, although it was
    // sent second.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"LEVEL 1", "LEVEL 3"}));
    // The first row of the sorted list is selected at the start, not the first recipe sent.
    EXPECT_EQ(crafting->selected_id, "pulsecannonm1c");
    // The span itself: a reading of the clock a moment later would lose a second.
    EXPECT_EQ(crafting->craftView->durationLabel->Text(), "00:40:00");
}

TEST_F(WorkshopModule, WithoutRecipesThePanelIsEmptyAndCannotCraft) {
    ReplaceRecipes({});
    Open();
    EXPECT_TRUE(Headers().empty());
    EXPECT_FALSE(crafting->craftView->detailsContainer->IsActiveSelf());
    EXPECT_EQ(crafting->craftView->craftButton->CurrentState(), GenericButton::State::Disabled);
    // The tap is made although the button is disabled, to show that no request reaches the
    // sandbox.
    player.Tap(crafting->craftView->craftButton);
    EXPECT_TRUE(sandbox.station.Received(Opcode::CraftItem).empty());
}

TEST_F(WorkshopModule, PartsAreForgedInAHeldUpAmount) {
    // Enough for exactly ten: forging ten uwcu below uses up all 40 uwcc, four for each.
    ann.station.inventory.Set("uwcc", 40);
    Open();
    player.Tap(window->forgingButton);
    const Ref<ForgingView> forging = player.WaitFor<ForgingView>();
    // Unlike the crafting view, this one starts without a selection.
    EXPECT_TRUE(forging->nothingSelectedContainer->IsActiveSelf());
    player.Tap(*forging->current.Find([](const ForgingItem& cell) { return cell.defintion->_id == "uwcu"; }));
    EXPECT_EQ(forging->amount, 1);

    player.Hold(forging->incButton->Object(), 30);
    // Holding the button stops at the maximum and does not wrap round. That many cost more than
    // the 40 in stock, so the amount can be chosen but not forged.
    EXPECT_EQ(forging->amount, ForgingView::MaxAmount);
    EXPECT_EQ(forging->forgeButton->CurrentState(), GenericButton::State::Disabled);
    player.Hold(forging->decButton->Object(), 30);
    // The amount never falls below one, however long the button is held.
    EXPECT_EQ(forging->amount, 1);
    player.Hold(forging->incButton->Object(), 1.5);
    // How far the short hold gets depends on how fast the button repeats. At most one of these two
    // loops has work to do, and single taps then land exactly on ten.
    while (forging->amount > 10) {
        player.Tap(forging->decButton);
    }
    while (forging->amount < 10) {
        player.Tap(forging->incButton);
    }
    EXPECT_EQ(forging->selectedAmount->Text(), "10");
    player.Screenshot("forge");

    player.Tap(forging->forgeButton);
    TakeRewards();
    EXPECT_EQ(ann.station.inventory.CountOf("uwcc"), 0);
    // At least ten, because the account may have owned some before.
    EXPECT_EQ(ann.station.inventory.CountOf("uwcu") >= 10, true);
    // Nothing is left to forge it from, yet the choice stays.
    EXPECT_TRUE(forging->selectedContainer->IsActiveSelf());
    EXPECT_EQ(forging->amount, 10);
}

TEST_F(WorkshopModule, EveryPageReadsInSpanishOnTheNarrowestScreen) {
    // Set before the client starts, so everything is laid out at 5 to 4 from the beginning.
    Display::SetSize(1280, 1024);
    Open();
    Translation::SetCurrentLanguage("ES");
    // The window was opened before the language changed. It is closed and opened again to be built
    // with the new texts, and the member is replaced because the old Ref belongs to the closed
    // window.
    player.Back();
    GameWindowController::OpenWorkshop();
    window = player.WaitFor<WorkshopWindow>();
    player.Screenshot("workshop-5x4-es");
    player.Tap(window->forgingButton);
    // An item is chosen so that the panel beside the list is filled in the screenshot too.
    player.Tap(player.WaitFor<ForgingView>()->current.All().front());
    player.Screenshot("forge-5x4-es");
    player.Tap(window->upgradeButton);
    player.Screenshot("workshop-upgrade-5x4-es");
}

TEST_F(WorkshopModule, TheTimerSendsOneRequestForEachReply) {
    const DateTime now = DateTime::UtcNow();
    // Replaces the idle workshop with a crafting that began an hour ago and has three hours left.
    // It is set before Open, so the client starts with the busy view.
    ann.station.production.crafting = CraftingProduction{{now.AddHours(-1), now.AddHours(3)}, "armorm1r"};
    const int before = ann.station.inventory.CountOf("armorm1r");
    Open();

    // The display is looked up through a function each time it is needed, so the helper does not
    // hold on to one that the view may have replaced. The second function deals with a collection
    // that is turned down: it waits for the popup and closes it.
    ClickTimerOncePerReply([&] { return crafting->busyContainer->progressDisplay; }, Opcode::CollectCrafting,
                           [&] {
                               player.WaitUntil("the refusal", [] { return GenericPopup::IsOpen(); });
                               player.Back();
                           });
    TakeRewards();
    // A surplus request would show up here as another refusal, or below as a second item.
    EXPECT_FALSE(GenericPopup::IsOpen());
    EXPECT_EQ(ann.station.inventory.CountOf("armorm1r"), before + 1);
}

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
