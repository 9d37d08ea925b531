/*
 * Ties the three hooks to the second tick and the managers' update events whenever the window is
 * enabled, once the base class has done its own part.
 */
#include "ui/windows/GameEventWindow.h"

#include "runtime/CoroutineSurrigate.h"

namespace Com::Brenmoor::Talvane {

void GameEventWindow::OnEnable() {
    Window::OnEnable();
    WhileEnabled(CoroutineSurrigate::TickEverySecond, &GameEventWindow::SecondTick);
    WhileEnabled(StationManager::OnStationUpdate, &GameEventWindow::OnStationUpdated);
    WhileEnabled(CorporationManager::OnCorporationUpdate, &GameEventWindow::OnCorporationUpdate);
}

} // namespace Com::Brenmoor::Talvane
