#include "windows/social/missions/MissionsWindow.h"

#include "battle/screen/BattleResultPopup.h"
#include "battle/screen/GameWindow.h"
#include "net/client/Opcode.h"
#include "sandbox/world/DemoContent.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/LoginNoticeWindow.h"
#include "windows/social/missions/MissionsView.h"
#include "windows/social/self/BountyView.h"

namespace Com::Brenmoor::Talvane::Windows::Missions {
namespace {

using News::MissionsWindow;

class MissionsJourney : public JourneyTest {
protected:
    Ref<MissionsWindow> OpenMissions() {
        player.Tap("Missions");
        return player.WaitFor<MissionsWindow>();
    }

    void ChooseFirstFleet() {
        const Ref<DispatchFleetWindow> chooser = player.WaitFor<DispatchFleetWindow>();
        player.Tap(chooser->GetAllInChildren<DispatchFleetItem>().at(0)->dispatchButton);
    }
};

TEST_F(MissionsJourney, TheTabsShowTheGoalsTheHuntsAndTheCampaign) {
    StartAtHome();
    const Ref<MissionsWindow> window = OpenMissions();
    player.WaitUntil("the daily missions", [&] { return DailyMissionsView::IsLoaded(); });
    player.Wait(1);
    player.Screenshot("daily-missions");
    player.Tap(window->bountyButton);
    player.Wait(1);
    player.Screenshot("hunts");
    player.Tap(window->missionsButton);
    player.Wait(1);
    player.Screenshot("missions");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows::Missions
