/*
 * Switches the control centre between its overview and upgrade pages and keeps the bonus labels
 * current. Both pages go through ShowPage, so the tab highlights and the visible page change
 * together.
 */
#include "windows/economy/modules/ControlCenterWindow.h"

#include "base/Culture.h"
#include "model/station/Station.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"

namespace Com::Brenmoor::Talvane::Windows {

void ControlCenterBonusItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnStationUpdated();
}

void ControlCenterBonusItem::OnStationUpdated() {
    Get<BaseTextDisplay>()->SetText(DisplayFormat("{{T:Bonus_{0}|a:{1:N0}}}", bonusType, station->GetBonus(bonusType)));
}

void ControlCenterWindow::ViewUpgrade() {
    ShowPage(infoView->Object());
}

void ControlCenterWindow::OnCreate() {
    views = SingleViewController(overviewContainer, infoView);
}

void ControlCenterWindow::OnEnable() {
    ModuleWindow::OnEnable();
    WhileEnabled(overviewButton->OnClick, &ControlCenterWindow::ViewOverview);
    // Comes after the base class has enabled, so that each opening ends on the overview.
    ViewOverview();
}

// Pages are told apart by address: whatever is not the overview lights the upgrade tab.
void ControlCenterWindow::ShowPage(const SceneObject& page) {
    overviewButton->SetHighlightOrEnabled(overviewContainer == &page);
    upgradeButton->SetHighlightOrEnabled(overviewContainer != &page);
    views.Show(page);
}

} // namespace Com::Brenmoor::Talvane::Windows
