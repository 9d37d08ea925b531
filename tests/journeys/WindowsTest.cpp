#include "battle/screen/GameWindow.h"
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
        const Sandbox::World::CodexInUse lent(sandbox.world);
        battleId = sandbox.battles.Record(Sandbox::BattlePlan::Melee(10), 30)._id;
    }
    const Ref<Startup::GameMenu> menu = player.WaitFor<Startup::GameMenu>();
    player.Tap(menu->settingsButton);
    const Ref<Startup::SettingsWindow> settings = player.WaitFor<Startup::SettingsWindow>();

    // As a battle link in a chat line or a report would.
    URIHandler::Handle("internal/battle/" + battleId);
    player.WaitFor<Battles::GameWindow>();
    EXPECT_FALSE(settings);
    EXPECT_FALSE(menu->IsActiveAndEnabled());

    player.Tap("Leave");
    player.WaitUntil("home", WorldController::IsViewingHome);
    player.Wait(1);
    EXPECT_TRUE(menu->IsActiveAndEnabled());
    player.Tap(menu->settingsButton);
    player.WaitFor<Startup::SettingsWindow>();
}

} // namespace
} // namespace Com::Brenmoor::Talvane
