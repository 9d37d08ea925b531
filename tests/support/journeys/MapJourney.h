/*
 * Walks a test from the "Galaxy" button to the galaxy map, into one region's map and on to a gate
 * there, each step waiting for the view it opens.
 */
#pragma once

#include "base/Ranges.h"
#include "support/journeys/JourneyTest.h"
#include "views/maps/galaxy/MapRegionIcon.h"
#include "views/maps/galaxy/MapView.h"
#include "views/maps/overview/RegionMapIcon.h"
#include "views/maps/overview/RegionMapWorld.h"

namespace Com::Brenmoor::Talvane {

/// A journey that finds its way across the maps.
class MapJourney : public JourneyTest {
protected:
    Ref<Maps::MapView> OpenGalaxy() {
        player.Tap("Galaxy");
        const Ref<Maps::MapView> galaxy = player.WaitFor<Maps::MapView>();
        // The camera glides in.
        player.Wait(2);
        return galaxy;
    }

    // Goes through OpenGalaxy itself, so it has to be called where a "Galaxy" label can come
    // within reach.
    Ref<Maps::RegionMapWorld> OpenRegion(const std::string& regionId) {
        player.Tap(OpenGalaxy()->regionIcons.At(regionId));
        const Ref<Maps::RegionMapWorld> map = player.WaitFor<Maps::RegionMapWorld>();
        player.Wait(1);
        return map;
    }

    /// Returns the id of the gate.
    int TapGate(const Maps::RegionMapWorld& map) {
        // The overview's data gives the id, and the map then finds the icon by it.
        const int id =
            FindBy(map.Overview()->items, &RegionOverviewItem::itemType, RegionVisualType::SecurityWarpGate)->id;
        player.Tap(map.IconOf(id));
        return id;
    }
};

} // namespace Com::Brenmoor::Talvane
