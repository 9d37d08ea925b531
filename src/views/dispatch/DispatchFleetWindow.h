#pragma once

#include "ui/lists/UITemplateList.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/Window.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/FleetDispatchSettings.h"

namespace Com::Brenmoor::Talvane {
class Picture;
}

namespace Com::Brenmoor::Talvane::Windows {

class DispatchFleetRestrictions;

/// Lets the player pick the fleet for a target. It sends nothing itself: the caller decides what the choice means.
class DispatchFleetWindow final : public Window {
public:
    Ref<DispatchFleetItem> fleetItemTemplate;
    Ref<DispatchFleetRestrictions> restrictionDisplay;
    Ref<SceneObject> listContainer;
    /// Takes the list's place while a fleet is out.
    Ref<SceneObject> busyContainer;
    /// Takes it when the player's league is not admitted.
    Ref<SceneObject> restrictedContainer;
    Ref<GenericButton> viewFleetButton;
    Ref<Picture> restrictedLeagueIcon;
    Ref<BaseTextDisplay> restrictedText;

    /// Fills the open window for a target.
    void SelectFleet(const FleetDispatchSettings& target, FleetSelected onFleetSelected);
    /// Makes the choice: closes the window, and then calls back, once.
    void SelectFleet(int fleetId);

    /// Whether the station's first fleet is listed and can go.
    bool HasFirstItemAvailable() const;
    const UITemplateList<DispatchFleetItem>& FleetList() const { return fleetList; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ListFleets(const Station& station);
    void UpdateContainers();

    std::optional<FleetDispatchSettings> settings;
    FleetSelected OnFleetSelected;
    UITemplateList<DispatchFleetItem> fleetList;
};

} // namespace Com::Brenmoor::Talvane::Windows
