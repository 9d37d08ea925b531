#pragma once

#include "model/Inventory.h"
#include "ui/items/ListItemDisplay.h"
#include "ui/lists/FixedTemplateList.h"

namespace Com::Brenmoor::Talvane {

/// One row for each entry of an inventory.
class InventoryList : public FixedTemplateList<ListItemDisplay> {
public:
    /// Holds the rows.
    Ref<SceneObject> container;
    /// Centres the rows on the list's origin. Otherwise they hang from it, and the list is as high as they are.
    bool centerVertical = false;
    ListItemDisplay::DisplayStyle displayType = ListItemDisplay::DisplayStyle::NameOnly;

    void Load(const Inventory& inventory);
};

} // namespace Com::Brenmoor::Talvane
