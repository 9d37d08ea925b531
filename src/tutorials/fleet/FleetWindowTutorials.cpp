/*
 * Guides the player over the first card of the fleet window: its general layout, collecting a
 * finished job, editing a ship and repairing damage. The FleetCards functions return that card
 * only while it is in the state a tutorial needs. CanView asks them before the start, OnBegin asks
 * again to place the prompt, and the callbacks ask once more before acting, because the card can
 * change while a prompt waits. The list is scrolled to the top first, so that the first card is in
 * view.
 */
#include "tutorials/fleet/FleetWindowTutorials.h"

#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "windows/economy/fleets/FleetRepairPanel.h"
#include "windows/economy/fleets/FleetScrollItem.h"
#include "windows/economy/fleets/FleetShipItem.h"
#include "windows/economy/fleets/FleetWindow.h"

namespace Com::Brenmoor::Talvane {

using Windows::Fleets::FleetScrollItem;
using Windows::Fleets::FleetWindow;

namespace {

// The button must be visible as well as in the given state; a matching state on a hidden button
// does not count.
bool IsShownIn(const Ref<GenericButton>& button, GenericButton::State state) {
    return button && button->Object().IsActiveInHierarchy() && button->CurrentState() == state;
}

} // namespace

// Only the first card is considered. If its button is merely Enabled while the second card's is at
// Highlight, the result is still empty.
Ref<FleetScrollItem> FleetCards::CollectCard(const FleetWindow& window) {
    const Ref<FleetScrollItem> card = window.FirstFleetItem();
    return card && IsShownIn(card->timeDisplay->button, GenericButton::State::Highlight) ? card : nullptr;
}

Ref<FleetScrollItem> FleetCards::RepairCard(const FleetWindow& window) {
    // Repair looks for the Enabled state, where collecting looks for Highlight.
    const Ref<FleetScrollItem> card = window.FirstFleetItem();
    return card && IsShownIn(card->damagedContainer->repairButton, GenericButton::State::Enabled) ? card : nullptr;
}

Ref<FleetScrollItem> FleetCards::EditCard(const FleetWindow& window) {
    const Ref<FleetScrollItem> card = window.FirstFleetItem();
    if (!card || !card->readyContainer->IsActiveInHierarchy() || card->shipItems.empty()) {
        return nullptr;
    }
    // The first slot must hold a ship, since the edit prompt points at that slot and its callback
    // selects it. A card with ships only in later slots is passed over.
    return card->shipItems.front()->HeldShip() ? card : nullptr;
}

bool FleetPageTutorial::CanView() {
    // The window is tested here once for the derived tutorials: their conditions follow this one
    // after &&, so they dereference fleetWindow only when it is set.
    return TutorialBehaviour::CanView() && fleetWindow && fleetWindow->IsViewingFleets();
}

void FleetPageTutorial::ScrollToTop() {
    if (fleetWindow) {
        fleetWindow->ScrollToTop();
    }
}

TutorialInterestLocation& FleetPageTutorial::Marker(const FleetScrollItem& card, std::string_view name) {
    return FindMarker(card.Object(), name);
}

void FleetWindowTutorial::OnBegin() {
    // The fleets page is opened before the scroll and the card lookup, both of which work on it.
    fleetWindow->ViewFleets();
    ScrollToTop();
    const Ref<FleetScrollItem> card = fleetWindow->FirstFleetItem();
    if (!card) {
        End();
        return;
    }
    helpPrompts().SetBlockerMessage("{T:Fleetbay_Tutorial_Step1}", Marker(*card, "fleetBlockerMessage"),
                                    Marker(*card, "fleetBlockerLocation"), [this, card] {
                                        // The card is tested again because it may be gone by the
                                        // time the first message is dismissed. The tutorial then
                                        // ends without its second step.
                                        if (!card) {
                                            End();
                                            return;
                                        }
                                        helpPrompts().SetBlockerMessage(
                                            "{T:Fleetbay_Tutorial_Step2}", Marker(*card, "fleetStrengthMessage"),
                                            Marker(*card, "fleetStrengthLocation"), [this] { End(); });
                                    });
}

void FleetWindowTutorial::OnLateUpdate() {
    // After the frame's updates, so that the cards under the prompt cannot move away from it.
    if (IsViewing()) {
        ScrollToTop();
    }
}

bool FleetWindowCollectTutorial::CanView() {
    return FleetPageTutorial::CanView() && FleetCards::CollectCard(*fleetWindow);
}

void FleetWindowCollectTutorial::OnBegin() {
    ScrollToTop();
    // The card is used without a test, on the strength of CanView having found it. A change to one
    // condition must keep the two in step.
    const Ref<FleetScrollItem> card = FleetCards::CollectCard(*fleetWindow);
    helpPrompts().SetCursorMessage("{T:Tutorial_FleetWindowCollect}", &Marker(*card, "collectButtonMessage").Object(),
                                   card->timeDisplay->button->Object(), [this] {
                                       // The job may have been collected, or the card reused, since the prompt came.
                                       if (const Ref<FleetScrollItem> still = FleetCards::CollectCard(*fleetWindow)) {
                                           still->CollectProduction();
                                       }
                                       End();
                                   });
}

bool FleetWindowEditTutorial::CanView() {
    return FleetPageTutorial::CanView() && FleetCards::EditCard(*fleetWindow) &&
           !Welcome_DestroyerGiftTutorial::ShouldShowDestroyerTutorial();
}

void FleetWindowEditTutorial::OnBegin() {
    ScrollToTop();
    const Ref<FleetScrollItem> card = FleetCards::EditCard(*fleetWindow);
    helpPrompts().SetCursorMessage("{T:Tutorial_FleetWindowEdit}", &Marker(*card, "fleetSlotMessageLocation").Object(),
                                   card->shipItems.front()->Object(), [this] {
                                       // The tutorial ends before the ship is selected, whereas
                                       // collecting and repairing act first and end afterwards. If
                                       // the card no longer qualifies, nothing is selected.
                                       End();
                                       if (const Ref<FleetScrollItem> still = FleetCards::EditCard(*fleetWindow)) {
                                           still->SelectShip(*still->shipItems.front());
                                       }
                                   });
}

bool FleetWindowRepairShipTutorial::CanView() {
    return FleetPageTutorial::CanView() && FleetCards::RepairCard(*fleetWindow);
}

void FleetWindowRepairShipTutorial::OnBegin() {
    ScrollToTop();
    const Ref<FleetScrollItem> card = FleetCards::RepairCard(*fleetWindow);
    TutorialInterestLocation& message = Marker(*card, "repairMessageLocation");
    helpPrompts().SetBlockerMessage(
        "{T:Tutorial_FleetWindowRepair1}", message, Marker(*card, "repairAreaLocation"), [this] {
            // The list may have moved during the first message, so it is brought back to the top
            // before the card is looked up again.
            ScrollToTop();
            const Ref<FleetScrollItem> shown = FleetCards::RepairCard(*fleetWindow);
            // The damage may have been dealt with in the meantime. The second prompt needs a
            // visible, enabled repair button to point at, so without one the tutorial ends here.
            if (!shown) {
                End();
                return;
            }
            helpPrompts().SetCursorMessage(
                "{T:Tutorial_FleetWindowRepair2}", &Marker(*shown, "repairMessageLocation").Object(),
                shown->damagedContainer->repairButton->Object(), [this] {
                    // One last look before acting: the repair starts only if the button is still
                    // on offer, while the tutorial ends in either case.
                    if (const Ref<FleetScrollItem> still = FleetCards::RepairCard(*fleetWindow)) {
                        still->damagedContainer->Repair();
                    }
                    End();
                });
        });
}

} // namespace Com::Brenmoor::Talvane
