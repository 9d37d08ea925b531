/*
 * Rebuilds the tiles from an inventory: it clears the old ones, then adds, fills and activates a
 * tile per entry, in the inventory's own order.
 */
#include "ui/items/UITemplateListInventory.h"

#include "model/Inventory.h"

namespace Com::Brenmoor::Talvane {

void UITemplateListInventory::Set(const Inventory& inventory) {
    Clear(0);
    for (const auto& [id, count] : inventory) {
        const Ref<ItemDisplay> tile = Add();
        tile->Set(id, count);
        tile->Object().SetActive(true);
    }
}

} // namespace Com::Brenmoor::Talvane
