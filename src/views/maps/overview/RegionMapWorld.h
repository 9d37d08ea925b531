#pragma once

#include "base/OrderedMap.h"
#include "client/GameEventBehaviour.h"
#include "model/regions/RegionOverview.h"
#include "views/WorldViews.h"

#include <map>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
struct RegionEntity;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Maps {

class MapCamera;
class RegionKeyUnlockView;
class RegionMapArea;
class RegionMapIcon;

/// The map of one region: who holds its areas, its buildings and gates, and the fleets of the player and of the
/// corporation. A tap on a gate or a friendly building sends a fleet there, and one on open space moves the fleet.
class RegionMapWorld final : public GameEventBehaviour, public IRegionMapView {
public:
    /// Map units to a region unit.
    static constexpr float DisplayScale = 0.01F;

    Ref<MapCamera> mapCamera;
    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> descriptionLabel;
    Ref<RegionKeyUnlockView> warpLockedView;
    Ref<SceneObject> warpKeyNoticeContainer;
    Ref<BaseTextDisplay> warpKeyTimer;
    Ref<SceneObject> selfIcon;

    Ref<SceneObject> areaTemplate;
    Ref<SceneObject> warpTemplate;
    Ref<SceneObject> allyTemplate;
    /// Items of the other kinds are not shown.
    std::map<RegionVisualType, Ref<SceneObject>> itemTemplates;

    const Shared<RegionOverview>& Overview() const { return overview; }
    void Set(const Shared<RegionOverview>& regionOverview) override;

    /// The player's fleet, while it flies in the region that is shown.
    Shared<RegionEntity> Self() const;
    Ref<RegionMapIcon> IconOf(int itemId) const { return itemIcons.ValueOr(itemId); }

    void MoveCamera(const Vector3& worldPosition);
    /// Acts as a tap on the first security gate, if there is one.
    void DispatchAny();

private:
    /// Items and areas are numbered separately.
    enum class WarpSource { Item, Area };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnUpdate() override;
    void SecondTick() override;

    bool IsShowing(const std::optional<std::string>& regionId) const { return overview && overview->_id == regionId; }
    bool IsShowingFleetRegion() const;
    /// Applies the changes that the server pushes for the region that is shown.
    template <class Change>
    void Follow(Event<const std::string&, Change>& event, void (RegionMapWorld::*apply)(Change));
    void LoadDesign();
    void Clear();

    void AddArea(const RegionOverviewArea& area);
    void RemoveArea(int areaId);
    void AddItem(const RegionOverviewItem& item);
    void RemoveItem(int itemId);
    void AddWarp(WarpSource source, int id, Vector2 position);
    void RemoveWarp(WarpSource source, int id);
    void UpdateColors() const;
    void TintIconsIn(const RegionMapArea& circle) const;

    void MapCamera_OnWorldClick(const Vector3& point) const;
    void Icon_OnClick(RegionMapIcon& icon);
    void WarpIn(const RegionOverviewItem& item) const;

    void UpdateSelf();
    void UpdateAllies();
    /// Puts each area's name below its middle, or above it where a marker lies below, or a step farther out, and hides
    /// it where no place is free: a name never lies on a fleet or a place.
    void KeepNamesClearOfMarkers() const;
    /// By owner, in region units.
    OrderedMap<std::string, Vector2> LocateAllies() const;

    Shared<RegionOverview> overview;
    OrderedMap<int, Ref<RegionMapIcon>> itemIcons;
    OrderedMap<int, Ref<RegionMapArea>> areaIcons;
    OrderedMap<std::string, Ref<SceneObject>> allyIcons;
    std::map<std::pair<WarpSource, int>, Ref<SceneObject>> warpIcons;
    /// Circles of removed areas, kept for the next that is added.
    std::vector<Ref<RegionMapArea>> pool;
    /// How the areas' template hangs a name below its middle, as found on the first.
    mutable std::optional<std::pair<Vector2, Vector2>> nameBelow;
    Ref<SceneObject> designContainer;
    /// Aims the camera at the player's fleet as soon as that is found.
    bool moveToSelf = false;
};

} // namespace Com::Brenmoor::Talvane::Maps
