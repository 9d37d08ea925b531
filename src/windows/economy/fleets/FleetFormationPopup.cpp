/*
 * Fills each icon with one formation from a fixed table when the window is enabled. A click sends
 * the formation of that icon to the client for the fleet from SetFleet and closes the window.
 */
#include "windows/economy/fleets/FleetFormationPopup.h"

#include "client/ClientManager.h"
#include "windows/economy/fleets/FleetFormationIcon.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

// x runs across and y ahead. FleetFormationIcon::Set drops the lengths, so the diagonal {1, 1}
// ends up no farther out than {1, 0}.
const Vector2 Formations[FleetFormationPopup::FormationCount][3] = {
    {{-1, 0}, {0, 0}, {1, 0}},   // abreast
    {{0, 1}, {0, 0}, {0, -1}},   // in file
    {{-1, -1}, {0, 1}, {1, -1}}, // arrowhead
    {{-1, 1}, {0, -1}, {1, 1}},  // pincer
    {{-1, -1}, {0, 0}, {1, 1}},  // right wing ahead
    {{-1, 1}, {0, 0}, {1, -1}},  // left wing ahead
};

} // namespace

void FleetFormationPopup::OnEnable() {
    GameEventWindow::OnEnable();
    for (std::size_t number = 0; number < std::size(Formations); ++number) {
        // Throws if fewer icons are bound than the table has formations.
        FleetFormationIcon& icon = *formations.at(number);
        WhileEnabled(icon.OnSelect, &FleetFormationPopup::Choose);
        for (std::size_t place = 0; place < std::size(Formations[number]); ++place) {
            icon.Set(place, ShipCategory::Corvette, Formations[number][place], false);
        }
    }
}

void FleetFormationPopup::Choose(FleetFormationIcon& icon) {
    // Sends the marker positions, not the table's numbers: {-1, 0} goes out as {-0.45, 0}. The
    // window closes without waiting for an answer.
    ClientManager::ChangeFleetFormation(fleet_id, icon.Formation());
    Close();
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
