/*
 * These tutorials explain the ship inspector: one is a plain conversation, the other two point the
 * cursor at a button. The callback of a cursor prompt ends the tutorial and then calls the popup's
 * own click handler, so following the prompt has the same effect as that handler.
 */
#include "tutorials/shipyard/ShipInspectorTutorials.h"

#include "model/ships/Ship.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "windows/economy/ships/ShipInspectorPopup.h"

namespace Com::Brenmoor::Talvane {

void ShipInspector_InfoTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_ShipInspectorMain}", [this] { End(); });
}

bool ShipInspector_DestroyerTutorial::CanView() {
    if (!TutorialBehaviour::CanView() || !moveButtonLocation || !moveButtonLocation->Object().IsActiveInHierarchy()) {
        return false;
    }
    // The popup may have no ship, so the pointer is tested before the name. The gift is recognised
    // by its name alone, which must match GiftName exactly.
    const Shared<Ship>& ship = shipInspectorPopup->ShownShip();
    return ship && ship->name == Welcome_DestroyerGiftTutorial::GiftName;
}

void ShipInspector_DestroyerTutorial::OnBegin() {
    helpPrompts().SetCursorMessage("{T:Tutorial_ShipInspectorMove}", &editButtonMessageLocation->Object(),
                                   moveButtonLocation->Object(), [this] {
                                       // The tutorial ends before the handler runs, so it is
                                       // already over when the handler acts on the popup.
                                       End();
                                       shipInspectorPopup->OnClickMoveToFleet();
                                   });
}

bool ShipInspector_EditTutorial::CanView() {
    return TutorialBehaviour::CanView() && editButtonLocation && editButtonLocation->Object().IsActiveInHierarchy();
}

void ShipInspector_EditTutorial::OnBegin() {
    helpPrompts().SetCursorMessage("{T:Tutorial_ShipInspectorEdit}", &editButtonMessageLocation->Object(),
                                   editButtonLocation->Object(), [this] {
                                       End();
                                       shipInspectorPopup->OnClickEdit();
                                   });
}

} // namespace Com::Brenmoor::Talvane
