#pragma once

#include "base/Color.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "model/codex/InstantBattleDefinition.h"
#include "views/WorldViews.h"

namespace Com::Brenmoor::Talvane::Maps {

class InstantBattleIcon;
class MapCamera;
class MapRegionIcon;

/// The galaxy map: the regions that the server has announced, the hunts on offer, the current mission, and a marker on
/// whichever of them the player's fleet is at.
class MapView final : public Component, public IGalaxyMapView {
public:
    Ref<MapCamera> mapCamera;
    Ref<SceneObject> fleetPositionIcon;
    Ref<InstantBattleIcon> instantBattleTemplate;
    /// By region id.
    OrderedMap<std::string, Ref<MapRegionIcon>> regionIcons;

    /// Only a player's first days are spent there.
    static bool CanViewTutorialRegion();

    void View(float x, float y, float zoom, bool removeSoften) override;

    /// Empty when the map shows none.
    Ref<InstantBattleIcon> MissionIcon() const { return FirstIconOf(InstantBattleType::Mission); }
    Ref<InstantBattleIcon> HuntIcon() const { return FirstIconOf(InstantBattleType::Hunt); }
    std::vector<Ref<MapRegionIcon>> RegionIcons() const { return regionIcons.Values(); }
    /// The hunts' icons in their list's order, then the mission's.
    const std::vector<Ref<InstantBattleIcon>>& InstantBattles() const { return instantBattles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void UpdateAllIcons();
    void UpdateRegionIcons();
    InstantBattleIcon& AddInstantBattle(const auto& definition, const char* type, Color color);
    void ClearInstantBattles();
    void OnSelectInstantBattle(InstantBattleIcon& icon);

    Ref<InstantBattleIcon> FirstIconOf(InstantBattleType type) const;
    Ref<Component> IconOfFleet() const;

    std::vector<Ref<InstantBattleIcon>> instantBattles;
};

} // namespace Com::Brenmoor::Talvane::Maps
