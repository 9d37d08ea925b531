/*
 * Fills the shared head of an item's popup from a definition, which must not be empty; the owned
 * count is read once per call, so a popup has to call Set again to show a changed stock.
 */
#include "windows/economy/items/ItemInfoArea.h"

#include "base/Culture.h"
#include "client/managers/StationManager.h"
#include "model/codex/ItemDefinition.h"
#include "model/station/Station.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Items {

void ItemInfoArea::Set(const Shared<ItemDefinition>& definition) {
    item->Set(definition);
    descriptionText->SetText(definition->description);
    // Only the owned count may be left unbound; the tile and the description have to be there.
    if (ownedText) {
        ownedText->SetText(DisplayFormat("{{T:ItemInfo_Owned|a:{0:N0}}}",
                                         StationManager::station->inventory.CountOf(definition->_id)));
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Items
