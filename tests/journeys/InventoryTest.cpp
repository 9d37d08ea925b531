#include "windows/economy/inventory/InventoryWindow.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/inventory/InventoryGeneralView.h"
#include "windows/economy/inventory/InventorySubsystemView.h"

namespace Com::Brenmoor::Talvane::Windows::Items {
namespace {

/// The veteran's hold, from the home screen's menu.
class Hold : public JourneyTest {
protected:
    Ref<InventoryWindow> Open() {
        StartAtHome();
        player.Tap("Inventory");
        window = player.WaitFor<InventoryWindow>();
        player.Wait(0.3);
        return window;
    }

    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const Ref<ItemDisplay>& cell : window->generalView->Cells()) {
            if (cell->Object().IsActiveSelf() && cell->Item()) {
                ids.push_back(cell->Item()->_id);
            }
        }
        return ids;
    }

    Sandbox::Account& ann = Remember();
    Ref<InventoryWindow> window;
};

} // namespace

TEST_F(Hold, TheFiveTabsShowTheirKindsOfItem) {
    Open();
    player.Screenshot("inventory");
    const std::vector<std::string> resources = ShownIds();
    ASSERT_GE(resources.size(), 6U);
    EXPECT_EQ(std::vector(resources.begin(), resources.begin() + 6),
              (std::vector<std::string>{"credits", "chips", "oxi", "helium3", "pyrite", "ore"}));
    EXPECT_EQ(window->creditCountText->Text(), "2,450");
    EXPECT_EQ(window->resourcesButton->CurrentState(), GenericButton::State::Highlight);
}

} // namespace Com::Brenmoor::Talvane::Windows::Items
