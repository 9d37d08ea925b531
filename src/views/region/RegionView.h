#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "views/region/RegionVoice.h"
#include "world/regions/RegionPayloads.h"

namespace Com::Brenmoor {
class Camera;
class Canvas;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {
class InputElement;
class TargetLine;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Regions {

class BattleJoinPanel;
class BuildingInfoOverlay;
class FleetInfoOverlay;
class GenericEntityInfoOverlay;
class OffscreenIconOverlay;
class OverlayManager;
class RegionCamera;
class RegionEntityVisual;
class RegionTotemVisual;
class RegionWorld;
class ResourceEntityInfoOverlay;
class SalvageEntityInfoOverlay;
class ShieldInfoOverlay;

/// The live map of the region that the player's fleet is in. While it is shown it holds the link to the region's
/// server, mirrors the store with one visual for each entity and totem, and turns the camera's taps into commands.
class RegionView final : public Component {
public:
    static RegionWorld& Store();

    Ref<RegionEntityVisual> GetEntity(int id) const { return entities.ValueOr(id); }
    Ref<RegionTotemVisual> GetTotem(int id) const { return totems.ValueOr(id); }
    Ref<RegionEntityVisual> FindByOwner(const std::optional<std::string>& owner) const;
    /// The visual of the player's own fleet, once the server has sent it.
    Ref<RegionEntityVisual> OwnFleet() const;
    /// The selected entity.
    const Ref<RegionEntityVisual>& InteractionTarget() const { return interactionTarget; }
    const OrderedMap<int, Ref<RegionEntityVisual>>& EntityVisuals() const { return entities; }

    /// How large the visual appears, in the units of the canvas.
    float ScreenSpaceSize(const RegionEntityVisual& visual) const;
    bool ShowBuildingInteraction() const;
    bool ShowShieldInteraction() const;
    /// Opens the join panel, if a totem carries that battle.
    void ShowBattleInfo(const std::string& battleId);

    // Set by the template: the world.
    Ref<RegionCamera> regionCamera;
    Ref<Camera> gameCamera;
    Ref<SceneObject> entityContainer;
    Ref<SceneObject> totemContainer;
    Ref<TargetLine> movementLine;

    // The interface that follows the entities.
    Ref<Canvas> uiCanvas;
    Ref<OverlayManager> overlayManager;
    Ref<OffscreenIconOverlay> offscreenIconManager;
    Ref<BattleJoinPanel> battleJoinPanel;
    Ref<FleetInfoOverlay> fleetInteractionDisplay;
    Ref<ResourceEntityInfoOverlay> resourceInteractionDisplay;
    Ref<SalvageEntityInfoOverlay> salvageInteractionDisplay;
    Ref<GenericEntityInfoOverlay> genericEntityInfoDisplay;
    Ref<BuildingInfoOverlay> buildingInteractionDisplay;
    Ref<ShieldInfoOverlay> shieldInteractionDisplay;

    // The interface that stays put.
    Ref<SceneObject> connectingContainer;
    Ref<InputElement> lowButton;
    Ref<InputElement> medButton;
    Ref<InputElement> highButton;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void Load();
    void LoadDesign(const std::string& sectorId);
    void Unload();
    void CreateEntity(const Shared<RegionEntity>& entity, AddEntityReason reason);
    void CreateTotem(const Shared<RegionTotem>& totem);

    void RegionWorld_OnUpdateEntity(const Shared<RegionEntity>& entity);
    void RegionWorld_OnRemoveEntity(int id, RemoveEntityReason reason);
    void RegionWorld_OnUpdateTotem(int id);
    void RegionWorld_OnRemoveTotem(int id);
    void CorporationManager_OnCorporationUpdate();

    void UpdateConnecting();
    void UpdateCourseLine(const Ref<RegionEntityVisual>& own);
    /// Has the banners over the region make room for what the player may tap beneath them.
    void ShowWhereTapsGo(const Ref<RegionEntityVisual>& own) const;

    // Selection, in RegionViewSelection.cpp.
    void SubscribeSelection();
    void RegionCamera_OnSelectEntity(RegionEntityVisual& visual);
    void RegionCamera_OnSelectWorld(Vector3 position);
    void Select(const Ref<RegionEntityVisual>& visual);
    void RefreshInteractionTarget();
    void RefreshInteractionDisplays();

    OrderedMap<int, Ref<RegionEntityVisual>> entities;
    OrderedMap<int, Ref<RegionTotemVisual>> totems;
    std::vector<Ref<RegionEntityVisual>> sortedEntities;
    Ref<RegionEntityVisual> interactionTarget;
    Ref<SceneObject> designContainer;
    RegionVoice voice;
};

/// Registers the region's templates, builds the view and attaches it to the `WorldController`.
void CreateRegionView();

} // namespace Com::Brenmoor::Talvane::Regions
