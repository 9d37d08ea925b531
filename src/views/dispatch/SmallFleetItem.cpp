#include "views/dispatch/SmallFleetItem.h"

#include "base/Culture.h"
#include "base/Ranges.h"
#include "model/station/Station.h"
#include "ui/items/ShipIcon.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane::Maps {

void SmallFleetItem::Set(const StationFleet& fleet) {
    fleet_id = fleet._id;
    OnStationUpdated();
}

void SmallFleetItem::OnStationUpdated() {
    const Shared<StationFleet> fleet = station ? station->GetFleet(fleet_id) : nullptr;
    if (!fleet) {
        return;
    }
    nameText->SetText(fleet->info->name.empty()
                          ? Translation::TranslateString(TranslationConsts::FleetNumberLabel(fleet->_id))
                          : fleet->info->name);
    strengthText->SetText(DisplayFormat("{0:N0}", fleet->RatingLevel()));
    repairText->SetText(DisplayFormat("{0:N0}%", fleet->Damage()));

    int place = 0;
    for (const Ref<ShipIcon>& icon : {ship1, ship2, ship3}) {
        const auto* ship = FindIf(fleet->ships, [&](const Shared<Ship>& each) { return each->fleetIndex == place; });
        icon->Set(ship ? (*ship)->Definition() : nullptr);
        ++place;
    }
}

} // namespace Com::Brenmoor::Talvane::Maps
