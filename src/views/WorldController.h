#pragma once

#include "engine/scene/Component.h"
#include "views/WorldViews.h"

#include <map>
#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// Shows at most one view of the world at a time, and none while the player is not signed in. Whatever moves the player
/// between the views does it here.
class WorldController final : public Component {
public:
    static inline Ref<WorldController> instance;

    /// Shown over the home view and the galaxy map.
    Ref<SceneObject> infoHeader;

    /// Enters the inactive root of a view. For a map or the battle screen it carries a component with that interface.
    static void Attach(WorldView view, SceneObject& root);

    static void ViewHome();
    static void ViewGalaxyMap(float x, float y);
    static void ViewRegionMap(const Shared<RegionOverview>& overview);
    /// The region that the fleet is in, or home without one. From that view, `toggleToMap` leads to the region's map.
    static void ViewFleet(bool toggleToMap);
    /// Does nothing while a battle is shown.
    static void ViewBattle(const Shared<BattleReplayData>& replay, bool isLive);
    /// Joins the player's own battle, which is also the one meant without an id, and looks up any other.
    static void ViewBattle(const std::optional<std::string>& battleId = std::nullopt);

    static bool IsViewingHome() { return IsViewing(WorldView::Home); }
    static bool IsViewingGalaxyMap() { return IsViewing(WorldView::GalaxyMap); }
    static bool IsViewingRegionMap() { return IsViewing(WorldView::RegionMap); }
    static bool IsViewingRegion() { return IsViewing(WorldView::Region); }
    static bool IsViewingBattle() { return IsViewing(WorldView::Battle); }
    /// Whether `ViewFleet(true)` would lead to the region's map.
    static bool ViewFleetMapToggle();

    /// The root of the view that was last switched to.
    static Ref<SceneObject> Current();

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnUpdate() override;

private:
    static bool IsViewing(WorldView view);
    static void JoinLiveBattle(const std::string& hostname, const std::string& battleId);
    static void OpenReplayLoader(const std::optional<std::string>& battleId);

    Ref<SceneObject> RootOf(WorldView view) const;
    void Set(std::optional<WorldView> target);
    void CloseAll() { Set(std::nullopt); }

    void GameStateManager_OnBattleStart(const Shared<BattleReplayData>& replay);
    void GameStateManager_OnBattleExit();
    void GameStateManager_OnBattleComplete(const BattleResult& result);

    std::map<WorldView, Ref<SceneObject>> roots;
    std::optional<WorldView> current;
};

/// Adds the sky and the controller to the scene, ready for the views to be attached.
void CreateWorld();

} // namespace Com::Brenmoor::Talvane
