#include "windows/economy/drones/DroneBayWindow.h"

#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "windows/economy/drones/DroneMissionWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Drones {
namespace {

class DroneBay : public JourneyTest {
protected:
    Ref<DroneBayWindow> Open() {
        StartAtHome();
        player.Tap("Drone Bay (9)");
        return player.WaitFor<DroneBayWindow>();
    }

    Sandbox::Account& ann = Remember();
};

} // namespace

TEST_F(DroneBay, Looks) {
    Open();
    player.Screenshot("drone-bay");
    player.Tap("Dispatch");
    player.WaitFor<DroneMissionWindow>();
    player.Screenshot("drone-missions");
}

} // namespace Com::Brenmoor::Talvane::Windows::Drones
