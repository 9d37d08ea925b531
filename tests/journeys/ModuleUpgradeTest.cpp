/*
 * Plays through upgrading station modules from the home screen, checking what the upgrade page
 * shows against the sandbox's account and the requests it received. A test that needs a special
 * starting state changes the remembered account before StartAtHome; one that alters it while the
 * game runs calls PushChanges afterwards. From there a module's label opens its window, and that
 * window's upgrade button opens the page. The page swaps its upgrade button for a timer while an
 * upgrade runs, and several tests turn on what a click does around that swap.
 */
#include "base/Format.h"
#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/Screen.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/NotificationPip.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/modules/ControlCenterWindow.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

class ModuleUpgrade : public JourneyTest {
protected:
    // WindowType is the window that the label opens, and it must have an upgradeButton. The fleet
    // bay's label, for one, needs FleetWindow although its module type is ShipYard.
    template <class WindowType>
    Ref<StationModuleInfoPopup> OpenUpgradePage(std::string_view label) {
        player.Tap(label);
        player.Tap(player.WaitFor<WindowType>()->upgradeButton);
        return player.WaitFor<StationModuleInfoPopup>();
    }

    // Takes the stored level, one below the number on the label. The station must already hold a
    // module of that type, as the search result is used directly.
    static void SetLevel(Sandbox::Account& account, ModuleType type, int level) {
        std::ranges::find(account.station.modules, type, &StationModule::type)->level = level;
    }
};

} // namespace

TEST_F(ModuleUpgrade, TheControlCentreIsUpgradedWaitedForAndCollected) {
    const Sandbox::Account& ann = StartAtHome();
    // Stored levels count from zero. With 4 stored the label reads 5 and the page offers level 6;
    // once collected, 5 is stored, the page offers level 7 (4 + 3) and the label reads 6 (4 + 2).
    const int level = std::ranges::find(ann.station.modules, ModuleType::ControlCenter, &StationModule::type)->level;
    player.Tap(ModuleLabel("Control Center", ann, ModuleType::ControlCenter));
    const Ref<ControlCenterWindow> window = player.WaitFor<ControlCenterWindow>();
    player.Screenshot("control-center");

    player.Tap(window->upgradeButton);
    const Ref<StationModuleInfoPopup> page = window->infoView;
    player.Screenshot("control-center-upgrade");
    player.Tap(page->upgradeButton);
    EXPECT_TRUE(page->productionContainer->IsActiveSelf());
    EXPECT_FALSE(page->upgradeContainer->IsActiveSelf());

    const std::string countdown = page->busyTimeDisplay->timeText->Text();
    player.Wait(2);
    EXPECT_NE(page->busyTimeDisplay->timeText->Text(), countdown);
    player.Screenshot("control-center-busy");

    player.WaitUntil(
        "the end of the upgrade", [] { return StationManager::station->production.upgrade->IsComplete(); }, 900);
    player.Wait(1);
    EXPECT_TRUE(window->upgradeButton->notificationPip->Object().IsActiveSelf());
    // The upgrade is complete, so this tap collects it; on a running upgrade the same button pays
    // to finish it.
    player.Tap(page->busyTimeDisplay->button);
    player.WaitForText("Level " + std::to_string(level + 3));
    EXPECT_FALSE(window->upgradeButton->notificationPip->Object().IsActiveSelf());

    player.Back();
    player.WaitForText(Format("Control Center ({0})", level + 2));
}

TEST_F(ModuleUpgrade, ADoubleClickOnUpgradeStartsItWithoutPayingToFinishIt) {
    Sandbox::Account& ann = StartAtHome();
    // Copied as a number, because ann is a reference through which later reads see the account as
    // it then stands.
    const int credits = ann.station.inventory.CountOf("credits");
    const int level = std::ranges::find(ann.station.modules, ModuleType::ControlCenter, &StationModule::type)->level;
    const Ref<StationModuleInfoPopup> page =
        OpenUpgradePage<ControlCenterWindow>(ModuleLabel("Control Center", ann, ModuleType::ControlCenter));
    player.Wait(1);

    player.DoubleTap(*page->upgradeButton);
    ASSERT_TRUE(page->productionContainer->IsActiveSelf());
    // A cost above zero gives the credit check below its meaning: a free finish would leave the
    // credits unchanged too.
    EXPECT_GT(page->busyTimeDisplay->CreditCost(), 0);
    // Gives a request from the second click time to arrive before its absence is checked.
    player.Wait(0.2);
    EXPECT_TRUE(sandbox.station.Received(Opcode::CollectProduction).empty());
    EXPECT_EQ(ann.station.inventory.CountOf("credits"), credits);

    // A deliberate tap, once the button has been seen, still pays.
    player.Wait(0.3);
    player.Tap(page->busyTimeDisplay->button);
    player.WaitForText("Level " + std::to_string(level + 3));
    EXPECT_LT(ann.station.inventory.CountOf("credits"), credits);
}

TEST_F(ModuleUpgrade, ThePageSaysWhatStandsInTheWay) {
    Sandbox::Account& ann = Remember();
    // The yard's next level is within the control centre's own.
    SetLevel(ann, ModuleType::ShipYard, 6);
    SetLevel(ann, ModuleType::ControlCenter, 0);
    StartAtHome();
    const Ref<StationModuleInfoPopup> page =
        OpenUpgradePage<Fleets::FleetWindow>(ModuleLabel("Fleet Bay", ann, ModuleType::ShipYard));
    EXPECT_TRUE(player.Sees("Upgrade the Control Center first."));
    EXPECT_FALSE(player.CanTap(page->upgradeButton->Object()));

    // The yard's next stored level is 6 + 1 = 7, which a centre at 7 allows, so the missing ore is
    // left to disable the button.
    SetLevel(ann, ModuleType::ControlCenter, 7);
    ann.station.inventory.Set("ore", 0);
    sandbox.station.PushChanges();
    player.Wait(0.1);
    EXPECT_EQ(page->upgradeButton->CurrentState(), GenericButton::State::Disabled);

    // Ends an hour from now, so it is still running when the page, open on the yard, learns of it.
    ann.station.production.upgrade = {{DateTime::UtcNow(), DateTime::UtcNow().AddHours(1)}, ModuleType::DroneBay};
    sandbox.station.PushChanges();
    player.WaitForText("Another module is being upgraded.");
}

TEST_F(ModuleUpgrade, ALevelBeyondTheCodexCountsAsTheLast) {
    SetLevel(Remember(), ModuleType::ControlCenter, 98);
    StartAtHome();
    // The stored 98 is labelled 99.
    const Ref<StationModuleInfoPopup> page = OpenUpgradePage<ControlCenterWindow>("Control Center (99)");

    EXPECT_TRUE(player.Sees("Max level"));
    EXPECT_EQ(page->upgradeButton->CurrentState(), GenericButton::State::Disabled);
}

TEST_F(ModuleUpgrade, ADoubleClickOnTheSpeedUpFinishesTheUpgradeAndStartsNoOther) {
    Sandbox::Account& ann = StartAtHome();
    const int level = std::ranges::find(ann.station.modules, ModuleType::ControlCenter, &StationModule::type)->level;
    const Ref<StationModuleInfoPopup> page =
        OpenUpgradePage<ControlCenterWindow>(ModuleLabel("Control Center", ann, ModuleType::ControlCenter));
    player.Tap(page->upgradeButton);
    player.Wait(1);
    // Taken while the timer's button is up, since the clicks below must hit this point whatever
    // button lies there by then.
    const Vector2 click = player.PositionOf(page->busyTimeDisplay->button->Object());

    player.DoubleTapAt(click);
    player.WaitForText("Level " + std::to_string(level + 3));
    // Only while the layout puts the one button where the other was does the second click land on Upgrade.
    ASSERT_TRUE(Screen::RectOf(page->upgradeButton->Object()).value().Contains(click));
    // An enabled button shows that the second click was held back, and did not merely land on a
    // button that could not answer.
    ASSERT_EQ(page->upgradeButton->CurrentState(), GenericButton::State::Enabled) << "the next level is affordable";
    player.Wait(0.2);
    EXPECT_FALSE(ann.station.production.upgrade);
    // The one request is from the first tap on Upgrade, before the double click.
    EXPECT_EQ(sandbox.station.Received(Opcode::UpgradeModule).size(), 1);
    EXPECT_EQ(sandbox.station.Received(Opcode::CollectProduction).size(), 1);
    player.Screenshot("speedup-double-click");

    player.Wait(1);
    // The same point does start an upgrade once a moment has passed.
    player.TapAt(click);
    EXPECT_TRUE(ann.station.production.upgrade);
}

TEST_F(ModuleUpgrade, TheTimerSendsOneRequestForEachReply) {
    Sandbox::Account& ann = Remember();
    const DateTime now = DateTime::UtcNow();
    // One hour into a four-hour upgrade, so the timer is still running when it is clicked.
    ann.station.production.upgrade = {{now.AddHours(-1), now.AddHours(3)}, ModuleType::ControlCenter};
    StartAtHome();
    const Ref<StationModuleInfoPopup> page =
        OpenUpgradePage<ControlCenterWindow>(ModuleLabel("Control Center", ann, ModuleType::ControlCenter));

    // Passed as a function, so the display is read from the page again at each call.
    ClickTimerOncePerReply([&] { return page->busyTimeDisplay; }, Opcode::CollectProduction);
    EXPECT_FALSE(ann.station.production.upgrade);
}

} // namespace Com::Brenmoor::Talvane::Windows
