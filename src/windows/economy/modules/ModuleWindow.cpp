/*
 * Keeps the title and the upgrade button's pips in step with the station, and hands the window's
 * module to the info view. Both are rewritten on enabling, on station updates and every second.
 */
#include "windows/economy/modules/ModuleWindow.h"

#include "base/Format.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/TranslationConsts.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"

namespace Com::Brenmoor::Talvane::Windows {

std::string ModuleWindow::GetWindowTitle() const {
    const std::optional<StationModule> module = station->GetModule(moduleType);
    return Format("{0}  <color=#ffcc02>{1}</color>", CodexDefinition::GetModuleDefinition(moduleType)->name,
                  module ? TranslationConsts::Drones_LevelLabel(module->level) : "{T:Module_NotBuilt}");
}

void ModuleWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(upgradeButton->OnClick, &ModuleWindow::ViewUpgrade);
    // The page reads this to choose what it shows, so it is set before a tap on the button can
    // turn to it.
    infoView->viewing = moduleType;
    SetInfo();
}

void ModuleWindow::OnDisable() {
    GameEventWindow::OnDisable();
    // Leaves the page hidden, as it was at the start.
    infoView->Object().SetActive(false);
}

void ModuleWindow::SetInfo() {
    SetTitle(GetWindowTitle());
    upgradeButton->SetPipCount(station->HasUpgradeAlert(moduleType));
}

} // namespace Com::Brenmoor::Talvane::Windows
