#pragma once

#include "ui/lists/TemplateList.h"
#include "windows/economy/fleets/FleetScrollItem.h"

namespace Com::Brenmoor::Talvane {
class InputElement;
class InputItem;
class ScrollingArea;
class ShipIcon;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

/// The cards of the fleets, between whose places ships are dragged. It remembers how far it was scrolled.
class FleetHangerList : public TemplateList<FleetScrollItem> {
public:
    /// A ship was dropped on a place that may take it.
    Event<FleetShipItem& /*start*/, FleetShipItem& /*end*/> OnDragMovement;

    Ref<ScrollingArea> scrollingArea;
    /// Follows the finger, outside the scrolling area.
    Ref<ShipIcon> dragIcon;

    /// Shows one card for each fleet. The cards that it has are refilled, so typing and dragging survive an update.
    void Show(const std::vector<Shared<StationFleet>>& fleets);
    /// -1 keeps the position.
    void ViewFleet(int fleetId);
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { savedScrollY = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemAdded(FleetScrollItem& card) override;
    void OnItemRemoved(FleetScrollItem& card) override;

private:
    void Slot_OnInteraction(InputElement& element, InputItem& item);
    void Camera_OnInteraction(InputElement& camera, InputItem& item);
    void FollowPointer(const InputItem& item);
    void Drop();
    void EndDrag();

    static inline float savedScrollY = 0;
    Ref<FleetShipItem> dragging;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
