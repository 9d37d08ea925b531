/*
 * Shows the station's stored subsystems in the same grid layout as the items, and the storage's
 * use as a label. UpdateItemArea redoes everything from the station on each call, between the
 * grid's Begin and End.
 */
#include "windows/economy/inventory/InventorySubsystemView.h"

#include "base/Format.h"
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Items {

Ref<SubsystemDisplay> InventorySubsystemView::Get() {
    if (index >= std::ssize(current)) {
        current.push_back(CopyOf(*cellTemplate, cellTemplate->Object().Parent()));
    }
    const Ref<SubsystemDisplay> cell = current[index];
    Place(cell->Object(), cellTemplate->Object());
    return cell;
}

void InventorySubsystemView::UpdateItemArea() {
    const Station& station = *StationManager::station;
    Begin(cellTemplate->Object());
    // A copy is sorted, so the station's own list keeps its order.
    std::vector<Subsystem> stored = station.subsystems;
    std::ranges::stable_sort(stored, [](const Subsystem& a, const Subsystem& b) {
        if (a.Category() != b.Category()) {
            return a.Category() > b.Category();
        }
        return a.Quality() > b.Quality();
    });
    for (const Subsystem& subsystem : stored) {
        Get()->Set(subsystem);
    }
    // No empty tiles are added here, so an empty storage leaves a grid of height zero.
    End(*cellTemplate->Object().Parent(), current);
    // Doubled braces come out as single ones: 12 of 50 gives
    // "{T:Inventory_SubsystemStorage|a:12|b:50}", which is left for the label to translate.
    storageLabel->SetText(Format("{{T:Inventory_SubsystemStorage|a:{0}|b:{1}}}",
                                 static_cast<int>(station.subsystems.size()), station.SubsystemStorageSize()));
}

} // namespace Com::Brenmoor::Talvane::Windows::Items
