#include "windows/economy/workshop/WorkshopWindow.h"

#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "windows/economy/workshop/CraftingView.h"
#include "windows/economy/workshop/ForgingView.h"

namespace Com::Brenmoor::Talvane::Windows::Workshop {
namespace {

class WorkshopModule : public JourneyTest {
protected:
    Ref<WorkshopWindow> Open() {
        StartAtHome();
        player.Tap("Workshop (7)");
        return player.WaitFor<WorkshopWindow>();
    }

    Sandbox::Account& ann = Remember();
};

} // namespace

TEST_F(WorkshopModule, Looks) {
    const Ref<WorkshopWindow> window = Open();
    player.Screenshot("workshop");
    player.Tap(window->forgingButton);
    player.Screenshot("forge");
}

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
