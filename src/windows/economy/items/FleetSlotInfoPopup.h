#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ItemDisplay;
struct FleetSlotDefinition;
struct ItemDefinition;
struct StationFleet;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

class ItemInfoArea;

/// One fleet in the column of a fleet boost's popup: what boosts it now, and a button that fits the boost. It follows
/// the fleets every second.
class FleetSlotInfoEquipView : public GameEventBehaviour {
public:
    int fleet_id = 0;
    std::string item_id;
    Ref<BaseTextDisplay> fleetName;
    Ref<GenericButton> equipButton;
    Ref<ItemDisplay> currentItem;

    /// Empty when the station has no such fleet.
    Shared<StationFleet> Fleet() const;
    void Refresh();

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Refresh(); }
    void SecondTick() override { Refresh(); }

private:
    void EquipButton_OnClick();
};

/// A fleet boost: how long it lasts, what it gives, and a row for each fleet that it can be fitted to.
class FleetSlotInfoPopup : public Window {
public:
    Ref<ItemInfoArea> info;
    Ref<BaseTextDisplay> durationText;
    Ref<BaseTextDisplay> bonusText;
    /// The fleets' rows; row i is fleet i.
    std::vector<Ref<FleetSlotInfoEquipView>> equips;
    Ref<SceneObject> rightContainer;

    void Set(const Shared<ItemDefinition>& shownItem, const FleetSlotDefinition& definition, bool allowInteraction);

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
