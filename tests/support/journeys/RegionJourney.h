#pragma once

#include "sandbox/region/DemoRegions.h"
#include "support/journeys/JourneyTest.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionView.h"

namespace Com::Brenmoor::Talvane::Regions {

/// A journey of the veteran Ann, whose first fleet is already in space.
class RegionJourney : public JourneyTest {
protected:
    /// Starts the client, taps through to the fleet, and waits until it is shown. By default it is at the hub.
    void StartInRegion(const std::string& regionId = RegionOverview::DeltaID, std::optional<Vector2> position = {});
    /// The same with the fleet alone at the origin, for a test that arranges the rest through `region`.
    void StartInEmptyRegion(const std::string& regionId = RegionOverview::DeltaID);

    /// Adds the entity on the server, and gives its visual.
    Ref<RegionEntityVisual> Spawn(RegionEntity entity);
    /// Sends the commander's first fleet out to the region, there, and gives its visual.
    Ref<RegionEntityVisual> Arrive(Sandbox::Account& commander, Vector2 position);
    /// Where that point of the region's plane is on the screen.
    Vector2 OnScreen(Vector2 point) const;
    /// The point of the region's plane that is drawn at that point of the screen, or beyond it.
    Vector2 WorldAt(Vector2 screen) const;
    void TapEntity(const Ref<RegionEntityVisual>& visual);

    Sandbox::Account* ann = nullptr;
    Sandbox::LiveRegion* region = nullptr;
    Ref<RegionView> view;

private:
    void Launch(const std::string& regionId, std::optional<Vector2> position);
    void ViewFleet();
};

} // namespace Com::Brenmoor::Talvane::Regions
