#include "windows/economy/shipyard/ShipBuildRequirementArea.h"

#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/InventoryList.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

void ShipBuildRequirementArea::SetCosts(const Cost& cost) {
    costList->Load(cost.items);
    // The span itself, not the moment it would end: a second reading of the clock would shave a second off.
    costDuration->SetText(DateTimeExtensions::TimerDisplayDayHour(cost.Duration()));
    buildButton->SetSpends(cost.items);
    buildButton->SetEnabled(station->inventory.Contains(cost.items));
}

void ShipBuildRequirementArea::SetRequirements(const std::optional<Requirements>& requirements) {
    const bool isUnlocked = station->HasUnlocked(requirements);
    unlockedContainer->SetActive(isUnlocked);
    lockedContainer->SetActive(!isUnlocked);
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
