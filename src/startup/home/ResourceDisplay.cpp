/*
 * Writes two inventory counts into their labels each frame once the station is ready, touching a
 * label only when its number differs.
 */
#include "startup/home/ResourceDisplay.h"

#include "base/Culture.h"
#include "client/managers/StationManager.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

void ShowCount(BaseTextDisplay& label, const std::string& itemId) {
    const std::string count = DisplayFormat("{0:N0}", StationManager::station->inventory.CountOf(itemId));
    if (count != label.OriginalText()) {
        label.SetText(count);
    }
}

} // namespace

void ResourceDisplay::OnUpdate() {
    // Until then ShowCount must not run, as it reads through `StationManager::station`.
    if (StationManager::IsReadyForGameView()) {
        ShowCount(*oreText, ItemIds::Ore);
        ShowCount(*creditsText, ItemIds::Credits);
    }
}

} // namespace Com::Brenmoor::Talvane::Startup
