/*
 * Runs through a list of window openers in a started client and checks that each one shows its
 * window, closing it again before the next.
 */
#include "support/journeys/WindowOpeners.h"
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/windows/WindowController.h"

namespace Com::Brenmoor::Talvane {
namespace {

class WindowOpeners : public JourneyTest {};

} // namespace

TEST_F(WindowOpeners, EachOpensItsWindowForTheVeteran) {
    Sandbox::Account& ann = StartAtHome();
    player.Wait(2);
    ASSERT_FALSE(StationManager::station->subsystems.empty());
    // The namespace is spelled out because the fixture class of the same name hides the function
    // here.
    for (const WindowOpener& opener : Talvane::WindowOpeners(sandbox, ann)) {
        SCOPED_TRACE(opener.name);
        opener.open();
        EXPECT_EQ(ShownWindow(), opener.window);
        if (opener.stays) {
            player.Wait(0.2);
            EXPECT_EQ(ShownWindow(), opener.window) << "once its requests are answered";
        }
        // The next opener has to start without this window.
        WindowController::CloseAll();
        player.Wait(0.5);
    }
}

} // namespace Com::Brenmoor::Talvane
