#pragma once

#include "model/regions/RegionOverview.h"

namespace Com::Brenmoor::Talvane::Sandbox {

class GameServer;
class World;

/// Changes the overview of one of the world's regions, and tells every client of the station server.
class OverviewEditor {
public:
    /// Throws for a region that the world does not have.
    OverviewEditor(World& world, GameServer& station, const std::string& regionId);

    /// Each takes the place of the one with the same id, if there is one.
    void Put(const RegionOverviewItem& item);
    void Put(const RegionOverviewArea& area);
    void RemoveItem(int id);
    void RemoveArea(int id);

private:
    RegionOverview& region;
    GameServer& station;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
