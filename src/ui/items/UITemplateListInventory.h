#pragma once

#include "ui/items/ItemDisplay.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {

class Inventory;

/// One tile with its amount for each entry of an inventory, placed by the layout group that the template stands in.
class UITemplateListInventory : public UITemplateList<ItemDisplay> {
public:
    using UITemplateList::UITemplateList;

    void Set(const Inventory& inventory);
};

} // namespace Com::Brenmoor::Talvane
