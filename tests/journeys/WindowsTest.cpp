/*
 * Plays two journeys through the home menu and its settings window, one interrupted by a watched
 * battle and one by a change of screen mode.
 */
#include "battle/screen/GameWindow.h"
#include "engine/render/Display.h"
#include "runtime/URIHandler.h"
#include "sandbox/world/World.h"
#include "startup/home/GameMenu.h"
#include "startup/settings/SettingsWindow.h"
#include "support/journeys/JourneyTest.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Windows = JourneyTest;

TEST_F(Windows, AWatchedBattleClosesTheWindowsAndHidesTheMenuUntilItIsLeft) {
    StartAtHome();
    std::string battleId;
    {
        // The codex is lent for the recording alone, and the end of the scope gives it back before
        // the client plays on.
        const Sandbox::World::CodexInUse lent(sandbox.world);
        battleId = sandbox.battles.Record(Sandbox::BattlePlan::Melee(10), 30)._id;
    }
    const Ref<Startup::GameMenu> menu = player.WaitFor<Startup::GameMenu>();
    player.Tap(menu->settingsButton);
    const Ref<Startup::SettingsWindow> settings = player.WaitFor<Startup::SettingsWindow>();

    // As a battle link in a chat line or a report would.
    URIHandler::Handle("internal/battle/" + battleId);
    player.WaitFor<Battles::GameWindow>();
    // A Ref tests false once its object is destroyed, so the settings window is really gone, while
    // the menu is merely inactive and the same Ref serves again after the battle.
    EXPECT_FALSE(settings);
    EXPECT_FALSE(menu->IsActiveAndEnabled());

    player.Tap("Leave");
    player.WaitUntil("home", WorldController::IsViewingHome);
    player.Wait(1);
    EXPECT_TRUE(menu->IsActiveAndEnabled());
    // Being active is not enough: the menu has to react to a tap again as well.
    player.Tap(menu->settingsButton);
    player.WaitFor<Startup::SettingsWindow>();
}

TEST_F(Windows, TheScreenFollowsFullScreenAndBackAndThePanelOffersTheOtherMode) {
    StartAtHome();
    const Ref<Startup::GameMenu> menu = player.WaitFor<Startup::GameMenu>();
    player.Back();
    player.Tap("Full Screen");
    EXPECT_EQ(Display::Size(), Vector2(Display::DesktopSize()));
    EXPECT_FALSE(player.Sees("Full Screen"));

    player.Tap("Windowed");
    // Windowed mode takes half the desktop each way, so a desktop of 1920 by 1080 gives 960 by
    // 540.
    EXPECT_EQ(Display::Size(), Vector2(Display::DesktopSize() / 2));
    EXPECT_FALSE(player.Sees("Windowed"));
    player.WaitForText("Full Screen");
    player.Tap("Resume");
    player.Screenshot("windowed-after-full-screen");
    player.Tap(menu->settingsButton);
    player.WaitFor<Startup::SettingsWindow>();
}

} // namespace
} // namespace Com::Brenmoor::Talvane
