/*
 * Switches the workshop between its crafting, upgrade and forging pages. Every change goes through
 * `ShowPage`, which updates the three tabs and then the visible page. Enabling the window returns
 * it to crafting, whatever was shown before.
 */
#include "windows/economy/workshop/WorkshopWindow.h"

#include "ui/controls/UISubmenuButton.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Workshop {

void WorkshopWindow::ViewUpgrade() {
    ShowPage(infoView->Object());
}

void WorkshopWindow::OnCreate() {
    views = SingleViewController(craftingContainer, infoView, forgingContainer);
}

void WorkshopWindow::OnEnable() {
    ModuleWindow::OnEnable();
    WhileEnabled(craftingButton->OnClick, &WorkshopWindow::ViewCrafing);
    WhileEnabled(forgingButton->OnClick, &WorkshopWindow::ViewForging);
    ViewCrafing();
}

// Pages are told apart by address, so the argument must be the container object itself. Exactly
// the tab whose container matches gets true.
void WorkshopWindow::ShowPage(const SceneObject& page) {
    craftingButton->SetHighlightOrEnabled(craftingContainer == &page);
    forgingButton->SetHighlightOrEnabled(forgingContainer == &page);
    upgradeButton->SetHighlightOrEnabled(&infoView->Object() == &page);
    views.Show(page);
}

} // namespace Windows::Workshop

void GameWindowController::OpenWorkshop() {
    LoadAndOpenWindow<Windows::Workshop::WorkshopWindow>();
}

} // namespace Com::Brenmoor::Talvane
