/*
 * Checks the station's name and score every frame once the game is ready, and writes a label only
 * when its value has changed.
 */
#include "startup/home/HomeHeader.h"

#include "base/Culture.h"
#include "client/managers/StationManager.h"
#include "model/station/Station.h"

namespace Com::Brenmoor::Talvane::Startup {

void HomeHeader::OnLateUpdate() {
    if (!StationManager::IsReadyForGameView()) {
        return;
    }
    const Station& station = *StationManager::station;
    // The exchange stores the new score and compares the old one in a single step.
    if (std::exchange(shownScore, station.score) != station.score) {
        expText->SetText(DisplayFormat("{0:N0}", station.score));
    }
    if (nameText->UserId() != station._id) {
        nameText->Set(station._id, ModerationLevel::User);
    }
}

} // namespace Com::Brenmoor::Talvane::Startup
