/*
 * Rebuilds the rows first and places their container afterwards, since centring needs the bounds
 * of the finished rows.
 */
#include "ui/items/InventoryList.h"

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

void InventoryList::Load(const Inventory& inventory) {
    Clear();
    for (const auto& [id, count] : inventory) {
        const Ref<ListItemDisplay> row = Add();
        // Must precede `Set`, which already writes the row's text in this style.
        row->displayType = displayType;
        row->Set(id, count);
        row->Object().SetActive(true);
    }

    if (centerVertical) {
        const Vector2 centre(TransformExtensions::GetBounds(*container).Center());
        TransformExtensions::SetLocalY(*container, -TransformExtensions::ToParentUnits(*container, centre).y);
    } else {
        // Three rows of height 40 make 120; an empty inventory gives 0.
        Object().GetOrAdd<UiRect>().SetHeight(static_cast<float>(Count()) * height);
        TransformExtensions::SetLocalY(*container, 0);
    }
}

} // namespace Com::Brenmoor::Talvane
