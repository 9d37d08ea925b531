#include "windows/economy/fleets/FleetHangerList.h"

#include "client/managers/PlayerStatusManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "model/station/Station.h"
#include "ui/input/InputCamera.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ShipIcon.h"
#include "ui/layout/BehaviourExtensions.h"
#include "windows/economy/fleets/FleetShipItem.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

/// The share of the pointer's distance from the middle by which the list scrolls in each frame of a drag.
constexpr float DragScrollRate = 0.02F;
/// How far from the middle, as a share of the window's height, a held ship must be for the list to scroll under it.
/// Nearer the middle the list stands still, so that a ship lands on the slot it was brought to however slowly; near
/// an end the list brings up the fleets beyond it.
constexpr float StillReach = 0.3F;

bool CanExchangeShips(int fleetId) {
    const Shared<StationFleet> fleet = StationManager::station->GetFleet(fleetId);
    return fleet && !fleet->IsDamaged() && fleetId != PlayerStatusManager::FleetID();
}

} // namespace

void FleetHangerList::Show(const std::vector<Shared<StationFleet>>& fleets) {
    std::size_t shown = 0;
    for (const Shared<StationFleet>& fleet : fleets) {
        if (fleet) {
            (shown < All().size() ? All()[shown] : CreateAndAdd())->Set(fleet);
            ++shown;
        }
    }
    while (All().size() > shown) {
        Remove(All().back(), true);
    }
    Align();
}

void FleetHangerList::ViewFleet(int fleetId) {
    if (fleetId != -1 && Count() > 0) {
        scrollingArea->ScrollToPositionMulti(0, Ratio(fleetId, Count()), false);
    }
}

void FleetHangerList::OnEnable() {
    TemplateList::OnEnable();
    WhileEnabled(Camera::Main()->Get<InputCamera>()->OnInteraction, &FleetHangerList::Camera_OnInteraction);
    // When the window has only just opened, the area does not know its own size yet.
    BehaviourExtensions::ForceLayoutRebuild(scrollingArea);
    scrollingArea->UpdateAnchors();
    scrollingArea->ScrollToPositionMulti(0, savedScrollY, false);
}

void FleetHangerList::OnDisable() {
    savedScrollY = scrollingArea->ScrollPositionMulti().y;
    EndDrag();
}

void FleetHangerList::OnItemAdded(FleetScrollItem& card) {
    for (const Ref<FleetShipItem>& slot : card.shipItems) {
        slot->containerInput->OnInteraction.Add(this, &FleetHangerList::Slot_OnInteraction);
    }
}

void FleetHangerList::OnItemRemoved(FleetScrollItem& card) {
    for (const Ref<FleetShipItem>& slot : card.shipItems) {
        slot->containerInput->OnInteraction.RemoveAll(this);
    }
}

void FleetHangerList::Slot_OnInteraction(InputElement& element, InputItem& item) {
    const Ref<FleetShipItem> slot = element.GetInParents<FleetShipItem>();
    if (item.IsDownAndNotConsumed() && slot->HeldShip()) {
        dragging = slot;
        dragIcon->Set(slot->HeldShip()->Definition());
    }
}

void FleetHangerList::Camera_OnInteraction(InputElement&, InputItem& item) {
    if (!dragging) {
        return;
    }
    FollowPointer(item);
    if (item.IsUpAndNotConsumed() && dragging->HeldShip() && dragIcon->Object().IsActiveSelf()) {
        Drop();
    }
    if (item.IsUpOrCancelled()) {
        EndDrag();
    }
}

void FleetHangerList::FollowPointer(const InputItem& item) {
    const Vector2 pointer(item.inputCamera->Parent().ViewportToWorld(item.CurrentPosition()));
    SceneObject& icon = dragIcon->Object();
    icon.SetPosition({pointer, icon.Position().z});
    icon.SetActive(!dragging->Covers(pointer));
    scrollingArea->StopInteraction();

    const Rect window = scrollingArea->Window();
    const SceneObject& area = scrollingArea->Object();
    const float middle = area.LocalToWorld({window.Center(), 0}).y;
    const float reach = StillReach * (area.LocalToWorld({window.max, 0}).y - area.LocalToWorld({window.min, 0}).y);
    if (std::abs(middle - pointer.y) > reach) {
        scrollingArea->Scroll(0, DragScrollRate * (middle - pointer.y));
    }
}

void FleetHangerList::Drop() {
    const Vector2 point(dragIcon->Object().Position());
    for (const Ref<FleetScrollItem>& card : All()) {
        for (const Ref<FleetShipItem>& slot : card->shipItems) {
            if (slot->Covers(point) && slot->fleet_id < StationManager::station->FleetCap() &&
                CanExchangeShips(slot->fleet_id) && CanExchangeShips(dragging->fleet_id)) {
                OnDragMovement(*dragging, *slot);
                return;
            }
        }
    }
}

void FleetHangerList::EndDrag() {
    dragging = nullptr;
    dragIcon->Object().SetActive(false);
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
