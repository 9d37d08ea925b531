#include "windows/economy/research/ResearchWindow.h"

#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "windows/economy/research/ResearchScrollItem.h"
#include "windows/economy/research/ResearchUnlockView.h"

namespace Com::Brenmoor::Talvane::Windows::Researchs {
namespace {

class ResearchLab : public JourneyTest {
protected:
    Ref<ResearchWindow> Open() {
        StartAtHome();
        player.Tap("Research Lab (6)");
        return player.WaitFor<ResearchWindow>();
    }

    Sandbox::Account& ann = Remember();
};

} // namespace

TEST_F(ResearchLab, Looks) {
    Open();
    player.Screenshot("research");
}

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
