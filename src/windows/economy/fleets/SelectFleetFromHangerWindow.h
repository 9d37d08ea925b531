#pragma once

#include "client/GameEventBehaviour.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/GameEventWindow.h"
#include "views/dispatch/SmallFleetItem.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

/// A fleet, and whether it can take a ship from the hangar.
class SelectFleetMoveItem : public GameEventBehaviour {
public:
    Event<int /*fleetId*/> OnSelect;

    Ref<Maps::SmallFleetItem> smallFleetItem;
    Ref<GenericButton> moveButton;
    Ref<SceneObject> readyContainer;
    Ref<SceneObject> invalidContainer;

    /// Shows the row, unless the fleet is still locked.
    void Set(const StationFleet& fleet);

protected:
    void OnEnable() override;
    void SecondTick() override;
};

/// Moves a ship from the hangar into the fleet that the player chooses.
class SelectFleetFromHangerWindow : public GameEventWindow {
public:
    Ref<SelectFleetMoveItem> rowTemplate;

    const std::vector<Ref<SelectFleetMoveItem>>& FleetItems() const { return fleetItems.All(); }
    void SetShip(int shipId) { ship_id = shipId; }

protected:
    void OnCreate() override { fleetItems = UITemplateList(rowTemplate); }
    void OnEnable() override;

private:
    void Select(int fleetId);

    UITemplateList<SelectFleetMoveItem> fleetItems;
    int ship_id = -1;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
