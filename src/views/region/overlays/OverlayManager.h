#pragma once

#include "base/OrderedMap.h"
#include "engine/canvas/Canvas.h"
#include "views/region/overlays/InfoLabels.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionView;

/// Keeps a label under every building and every fleet but the player's own, and shows those that are on the screen
/// and clear of its panels.
class OverlayManager final : public Component {
public:
    Canvas& OverlayCanvas() const { return *canvas; }
    Ref<FleetInfoLabel> GetFleetOverlay(int entityId) const { return fleetOverlays.ValueOr(entityId); }
    Ref<BuildingInfoLabel> GetBuildingOverlay(int entityId) const { return buildingOverlays.ValueOr(entityId); }

    /// Creates the label that the entity is due, or refreshes the one it has.
    void Add(RegionEntityVisual& visual);
    void Remove(int entityId);
    void Clear();
    void Refresh(int entityId) const;
    /// Moves the item to its place, or hides it if that is off the screen.
    void Refresh(IOverlayItem& item, bool allowVisible) const;
    /// For the selected entity, whose display says more than its label. One is hidden at a time.
    void Hide(const Ref<RegionEntityVisual>& visual) { hiddenItem = visual; }

    // Set by the template.
    Ref<Canvas> canvas;
    Ref<Camera> worldCamera;
    Ref<FleetInfoLabel> fleetLabelTemplate;
    Ref<BuildingInfoLabel> buildingLabelTemplate;

protected:
    void OnLateUpdate() override;

private:
    /// Moves the label to its entity and sizes it to the model, when it is due to show: on the screen and not selected.
    bool Place(InfoLabel& label) const;
    /// Lowers the plates of entities close together, fleets and buildings alike, each below those higher up on the
    /// screen that it would cover, so that every name stays readable and hangs under its own entity; and below the
    /// ships of others that it would hide, where a free place is near.
    void SeparatePlates(const std::vector<Ref<InfoLabel>>& shown) const;
    /// How far down a rectangle has to go to lie clear of all the others.
    static float DropClearOf(Rect rect, const std::vector<Rect>& inTheWay);
    /// Where each fleet of the view is drawn, as a square around its model in the space of the labels.
    std::vector<std::pair<const RegionEntityVisual*, Rect>> ShipsDrawn(const RegionView& view,
                                                                       const SceneObject& space) const;
    /// The panel with the label's texts, which hangs below the label's middle.
    static UiRect& PlateOf(const InfoLabel& label);
    /// Where the plate of a label of that kind hangs when nothing lies in its way.
    const UiRect& RestingPlateOf(const InfoLabel& label) const;

    /// How far, in heights of its own, a plate goes down to clear the ships it does not belong to.
    static constexpr float FarthestOffShips = 3;

    OrderedMap<int, Ref<FleetInfoLabel>> fleetOverlays;
    OrderedMap<int, Ref<BuildingInfoLabel>> buildingOverlays;
    Ref<RegionEntityVisual> hiddenItem;
};

/// Whether a viewport point is in front of the camera and inside the screen. The border is outside.
bool IsOnScreen(const Vector3& viewportPoint);

} // namespace Com::Brenmoor::Talvane::Regions
