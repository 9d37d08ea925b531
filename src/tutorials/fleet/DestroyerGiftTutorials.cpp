/*
 * Leads the player to a gifted destroyer in the hangar, and explains the hangar and skills in one
 * conversation each. ShouldShowDestroyerTutorial is the shared gate: it governs both the way to
 * the hangar and the pointer to the ship inside it. The first tutorial goes home if needed, finds
 * the fleet bay's markers there and opens the hangar; the second points at the ship and selects
 * it.
 */
#include "tutorials/fleet/DestroyerGiftTutorials.h"

#include "client/managers/StationManager.h"
#include "model/codex/ShipDefinition.h"
#include "model/station/Station.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialPlacement.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "windows/economy/fleets/ShipHangerView.h"

namespace Com::Brenmoor::Talvane {
namespace {

// A gift must pass all three tests: in the hangar, still under GiftName, and with the Arbiter_1
// hull. Renaming it or moving it out of the hangar therefore ends the match, and a ship without a
// definition never matches.
bool IsGift(const Ship& ship) {
    if (!ship.IsInHanger() || ship.name != Welcome_DestroyerGiftTutorial::GiftName) {
        return false;
    }
    const Shared<ShipDefinition> hull = ship.Definition();
    return hull && hull->hull == ShipHull::Arbiter_1;
}

} // namespace

bool Welcome_DestroyerGiftTutorial::HasWelcomeDestroyerInHanger(const Station* station) {
    // The used space must be exactly 1. At 2 the answer is false before any ship is looked at,
    // even if the gift is among them.
    if (station == nullptr || station->fleetBay.HangerUsedSpace() != 1) {
        return false;
    }
    // The search covers every ship of the fleet bay; IsGift itself leaves out those that are not
    // in the hangar.
    return std::ranges::any_of(station->fleetBay.ships.Values(),
                               [](const Shared<Ship>& ship) { return IsGift(*ship); });
}

bool Welcome_DestroyerGiftTutorial::HasWelcomeDestroyerInHanger() {
    return HasWelcomeDestroyerInHanger(StationManager::station.Get());
}

bool Welcome_DestroyerGiftTutorial::ShouldShowDestroyerTutorial() {
    const Station* station = StationManager::station.Get();
    // The viewed flag asked for is that of the later hangar tutorial, not of this one. Having seen
    // the way to the hangar is thus not enough to turn the condition off; the ship must have been
    // pointed out there. A mission id of 0 or below also answers false.
    if (station == nullptr || station->missions._id <= 0 || HasViewedTutorial(Fleet_HangerShipTutorial::TutorialId)) {
        return false;
    }
    return HasWelcomeDestroyerInHanger(station);
}

bool Welcome_DestroyerGiftTutorial::CanView() {
    return TutorialBehaviour::CanView() && WindowController::IsAllClear() && !WorldController::IsViewingBattle() &&
           ShouldShowDestroyerTutorial();
}

void Welcome_DestroyerGiftTutorial::OnBegin() {
    if (WorldController::IsViewingHome()) {
        PointAtFleetBay("{T:Tutorial_DestroyerGiftHome}");
        return;
    }
    helpPrompts().SetCursorMessage("{T:Tutorial_DestroyerGift}", &stationButtonMessage->Object(),
                                   *stationButtonLocation, [this] {
                                       // The home view must be opened first, because
                                       // PointAtFleetBay searches the current view for its
                                       // markers.
                                       WorldController::ViewHome();
                                       PointAtFleetBay("{T:Tutorial_DestroyerGiftFleetBay}");
                                   });
}

void Welcome_DestroyerGiftTutorial::PointAtFleetBay(std::string message) {
    FindFleetBay();
    if (!fleetBayButtonLocation) {
        // The station has no fleet bay to show: the hangar opens all the same.
        OpenHangerAndEnd();
        return;
    }
    // The message marker is optional, unlike the button: without it the prompt is set with a null
    // anchor.
    SceneObject* anchor = fleetBayButtonMessage ? &fleetBayButtonMessage->Object() : nullptr;
    helpPrompts().SetCursorMessage(std::move(message), anchor, *fleetBayButtonLocation, [this] { OpenHangerAndEnd(); });
}

// The hangar opens while this tutorial still holds the prompt; the fleet bay's own tutorials begin on a later frame,
// once it is cleared.
void Welcome_DestroyerGiftTutorial::OpenHangerAndEnd() {
    GameWindowController::OpenHanger();
    End();
}

void Welcome_DestroyerGiftTutorial::FindFleetBay() {
    // A location found earlier is kept only while it is active in the scene; otherwise both
    // markers are looked up afresh.
    if (fleetBayButtonLocation && fleetBayButtonLocation->IsActiveInHierarchy()) {
        return;
    }
    // Both are cleared before the search, so a failed one leaves no stale marker behind.
    // PointAtFleetBay reads the empty location as a sign to open the hangar directly.
    fleetBayButtonLocation = nullptr;
    fleetBayButtonMessage = nullptr;
    const Ref<SceneObject> home = WorldController::Current();
    if (!home) {
        return;
    }
    for (const Ref<TutorialInterestLocation>& marker : home->GetAllInChildren<TutorialInterestLocation>()) {
        if (marker->name == "fleetBayButtonLocation") {
            fleetBayButtonLocation = marker->Object();
        } else if (marker->name == "fleetBayButtonMessage") {
            fleetBayButtonMessage = marker;
        }
    }
}

bool Fleet_HangerShipTutorial::CanView() {
    return TutorialBehaviour::CanView() && Welcome_DestroyerGiftTutorial::ShouldShowDestroyerTutorial();
}

void Fleet_HangerShipTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_HangerShip1}", [this] {
        // The places are read only after the first conversation, not when the tutorial begins. A
        // location that is already set takes precedence over the first place.
        const std::vector<Ref<Windows::Fleets::ShipHangerItem>>& places = shipHanger->Places();
        if (!shipButtonLocation && !places.empty()) {
            shipButtonLocation = places.front()->Object();
        }
        // With no location set and no places in the hangar there is nothing to point at, so the
        // second prompt is skipped.
        if (!shipButtonLocation) {
            End();
            return;
        }
        SceneObject* anchor = shipButtonMessage ? &shipButtonMessage->Object() : nullptr;
        helpPrompts().SetCursorMessage("{T:Tutorial_HangerShip2}", anchor, *shipButtonLocation, [this] {
            End();
            // Index 0 is the same place that an empty shipButtonLocation was filled from.
            shipHanger->Select(0);
        });
    });
}

// Neither this tutorial nor the skills one below overrides CanView, so the base class alone
// decides when they may start.
void Fleet_HangerTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_HangerMain}", [this] { End(); });
}

void Fleet_SkillsTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_SkillsMain}", [this] { End(); });
}

} // namespace Com::Brenmoor::Talvane
