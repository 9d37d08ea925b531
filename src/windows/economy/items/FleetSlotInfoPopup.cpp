/*
 * Shows what a fleet slot item does and lets the player fit it to a fleet. The popup fills in the
 * item, its duration and its bonuses, and gives each equip view a fleet id and the item's id. Each
 * view then shows its fleet's name, the item now fitted and a button whose label tells why it can
 * or cannot be used. Pressing it sends the request and opens the fleet window.
 */
#include "windows/economy/items/FleetSlotInfoPopup.h"

#include "client/ClientManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/FleetSlotDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/StatsList.h"
#include "ui/kit/Frames.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/items/ItemInfoArea.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {

Shared<StationFleet> FleetSlotInfoEquipView::Fleet() const {
    // Looked up anew on each call, so no fleet from an older station state is kept; the result is
    // empty for a fleet that the station does not have.
    return station->GetFleet(fleet_id);
}

void FleetSlotInfoEquipView::Refresh() {
    if (!station) {
        return;
    }
    const Shared<StationFleet> fleet = Fleet();
    if (!fleet) {
        fleetName->SetText("");
    } else {
        // A fleet without a name of its own is shown by a translated label made from its id.
        fleetName->SetText(fleet->info->name.empty()
                               ? Translation::TranslateString(TranslationConsts::FleetNumberLabel(fleet->_id))
                               : fleet->info->name);
    }
    // A fleet that the station does not have is one that the player has not unlocked yet.
    if (fleet && station->IsFleetBusy(fleet_id)) {
        // Busy is tested before the cap, so a busy fleet reads as busy even if its id lies beyond
        // the cap.
        equipButton->SetLabel("{T:ItemInfo_FleetBusy}");
        equipButton->SetDisabled();
    } else if (fleet && fleet_id < station->FleetCap()) {
        // Ids count from zero: with a cap of 3, fleets 0 to 2 can be equipped, and fleet 3 falls
        // through to the locked label.
        equipButton->SetLabel("{T:ItemInfo_Equip}");
        equipButton->SetEnabled();
    } else {
        equipButton->SetLabel("{T:ItemInfo_FleetLocked}");
        equipButton->SetDisabled();
    }

    // The conditional makes a temporary optional in either case, and binding it to this const
    // reference keeps it alive to the end of the function.
    const std::optional<FleetSlot>& fitted = fleet ? fleet->info->primarySlot : std::nullopt;
    // A slot that is no longer active, or whose id the codex does not have, is shown as no item.
    if (fitted && fitted->IsActive() && CodexDefinition::instance->items.Contains(fitted->_id)) {
        currentItem->Set(fitted->_id);
    } else {
        currentItem->SetNone();
    }
}

void FleetSlotInfoEquipView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(equipButton->OnClick, &FleetSlotInfoEquipView::EquipButton_OnClick);
    Refresh();
}

void FleetSlotInfoEquipView::EquipButton_OnClick() {
    ClientManager::EqiupFleetSlot(fleet_id, item_id);
    GameWindowController::OpenFleet(-1);
}

void FleetSlotInfoPopup::Set(const Shared<ItemDefinition>& shownItem, const FleetSlotDefinition& definition,
                             bool allowInteraction) {
    info->Set(shownItem);
    durationText->SetText("{T:ItemInfo_Duration}\n" +
                          DateTimeExtensions::NiceCountdown(TimeSpan::FromSeconds(definition.duration), false, true));
    std::string bonuses = "{T:ItemInfo_FleetBonuses}";
    // Each bonus goes on a line of its own under the heading; without any, the heading stands
    // alone.
    for (const std::string& line : StatsList::GetStats(definition.bonuses)) {
        bonuses += "\n" + line;
    }
    bonusText->SetText(bonuses);
    for (std::size_t index = 0; index < equips.size(); ++index) {
        // A view's position in the list is its fleet's id, so the list's order must follow the
        // fleets.
        equips[index]->fleet_id = static_cast<int>(index);
        equips[index]->item_id = shownItem->_id;
    }
    // Comes after the ids are set, because a view that becomes enabled refreshes at once and reads
    // its fleet_id.
    rightContainer->SetActive(allowInteraction);
    // Without the fleets' column the popup narrows to what it says.
    Kit::SetFrameSize(AttachedObject(), allowInteraction ? Kit::FrameSize::Wide : Kit::FrameSize::Small);
}

void FleetSlotInfoPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_FleetSlotInfo}");
}

} // namespace Windows::Items

void GameWindowController::OpenFleetSlotInfo(const std::string& itemId, bool allowInteraction) {
    const Shared<ItemDefinition> item = CodexDefinition::GetItemDefinition(itemId);
    const Shared<FleetSlotDefinition> definition = item->FleetSlot();
    // An item that is not a fleet slot opens nothing.
    if (!definition) {
        return;
    }
    FillAndOpenWindow<Windows::Items::FleetSlotInfoPopup>(
        [&](auto& popup) { popup.Set(item, *definition, allowInteraction); });
}

} // namespace Com::Brenmoor::Talvane
