#pragma once

#include "base/Shared.h"

namespace Com::Brenmoor::Talvane {

class BattleReplayData;
struct BattleResult;
struct RegionOverview;

/// The views of the world, in the order in which a switch turns them off.
enum class WorldView { Battle, Home, GalaxyMap, Region, RegionMap };

// What the `WorldController` asks of the views that it does more with than show and hide.

class IGalaxyMapView {
public:
    virtual ~IGalaxyMapView() = default;
    /// Aims the map's camera.
    virtual void View(float x, float y, float zoom, bool animate) = 0;
};

class IRegionMapView {
public:
    virtual ~IRegionMapView() = default;
    virtual void Set(const Shared<RegionOverview>& overview) = 0;
};

class IBattleView {
public:
    virtual ~IBattleView() = default;
    /// Called while the view is still hidden.
    virtual void ServerEventEnter(const Shared<BattleReplayData>& replay, bool isLive) = 0;
    virtual void ServerEventExit() = 0;
    virtual void ServerEventResult(const BattleResult& result) = 0;
};

} // namespace Com::Brenmoor::Talvane
