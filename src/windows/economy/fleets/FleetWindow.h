#pragma once

#include "ui/windows/SingleViewController.h"
#include "windows/economy/modules/ModuleWindow.h"

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

class FleetHangerList;
class FleetScrollItem;
class FleetShipItem;

/// The shipyard's window: the fleets, the hangar, the skills and the module's upgrade, in one scrolling area.
class FleetWindow : public ModuleWindow {
public:
    Ref<UISubmenuButton> fleetButton;
    Ref<UISubmenuButton> hangerButton;
    Ref<UISubmenuButton> skillsButton;
    Ref<FleetHangerList> hangerList;
    Ref<SceneObject> hangerView;
    Ref<SceneObject> skillsView;
    Ref<ScrollingArea> scrollingArea;

    /// -1 keeps the list where it was.
    void ViewFleets(int fleetId = -1);
    void ViewHanger();
    void ViewSkills();
    void ViewUpgrade() override;
    void ScrollToTop();

    bool IsViewingFleets() const;
    /// Empty unless the list is shown.
    Ref<FleetScrollItem> FirstFleetItem() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void ShowPage(const Ref<UISubmenuButton>& tab, const SceneObject& page);
    static void MoveShip(FleetShipItem& start, FleetShipItem& end);

    SingleViewController views;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
