#pragma once

#include "base/OrderedMap.h"
#include "engine/canvas/Canvas.h"
#include "views/region/overlays/InfoLabels.h"
#include "views/region/totems/InvasionTotemOverlay.h"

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
    /// Moves the item to its place, or hides it if that is off the screen. An event's plate that the manager follows is
    /// placed in the manager's own pass instead, with the labels, so that it gives way as they do.
    void Refresh(IOverlayItem& item, bool allowVisible) const;
    /// Places the plate of an event, such as an invasion's, with the labels from now on, until it is destroyed: it
    /// follows its point while that is on the screen, and gives way to the panels, to the other plates and to the
    /// ships, as they do.
    void Follow(InvasionTotemOverlay& plate);
    /// For the selected entity, whose display says more than its label. One is hidden at a time.
    void Hide(const Ref<RegionEntityVisual>& visual) { hiddenItem = visual; }

    // Set by the template.
    Ref<Canvas> canvas;
    Ref<Camera> worldCamera;
    /// The view whose fleets the plates keep off.
    Ref<RegionView> world;
    Ref<FleetInfoLabel> fleetLabelTemplate;
    Ref<BuildingInfoLabel> buildingLabelTemplate;
    /// The line that ties a plate which gave way back to what it names. Its copies lie under every plate.
    Ref<UiRect> tieTemplate;

protected:
    void OnLateUpdate() override;

private:
    /// A plate that is due to show in this frame, and what it belongs to.
    struct Plate {
        Ref<UiRect> area;
        /// Its anchored position when nothing lies in its way.
        Vector2 resting;
        /// The entity it names, whose ship it may cover; none for an event's.
        const RegionEntityVisual* owner = nullptr;
        /// It stands above its point, and gives way upwards; a label's hangs below and gives way downwards.
        bool isAbove = false;
        Rect rect;
    };

    /// Moves the item to its point, and says whether that is on the screen.
    bool Place(IOverlayItem& item) const;
    /// Moves the label to its entity and sizes it to the model, when it is due to show: on the screen and not selected.
    bool Place(InfoLabel& label) const;
    /// Moves the plates of things close together, fleets, buildings and events alike, each away from its point past
    /// those that settled before it, so that every name stays readable beside its own thing; and past the ships of
    /// others that it would hide, where a free place is near. The plates above their points settle first, from the
    /// bottom of the screen up, then those below, from the top down. Each that moved is tied back to its point.
    void SeparatePlates(std::vector<Plate>& plates);
    /// How far a rectangle has to go, up or down, to lie clear of all the others.
    static float ShiftClearOf(Rect rect, const std::vector<Rect>& inTheWay, bool upwards);
    /// Shows a tie for each plate that moved, from where it would rest to where it is, and hides the others.
    void Tie(const std::vector<Plate>& plates);
    /// Where each fleet of the view is drawn, as a square around its model in the space of the labels.
    std::vector<std::pair<const RegionEntityVisual*, Rect>> ShipsDrawn(const SceneObject& space) const;
    /// The panel with the label's texts, which hangs below the label's middle.
    static UiRect& PlateOf(const InfoLabel& label);
    /// Where the plate of a label of that kind hangs when nothing lies in its way.
    const UiRect& RestingPlateOf(const InfoLabel& label) const;

    /// How far, in heights of its own, a plate goes down to clear the ships it does not belong to.
    static constexpr float FarthestOffShips = 3;
    static constexpr float TieWidth = 3;
    /// What is left between a plate and what it gave way to, so that the two do not touch.
    static constexpr float PlateGap = 2;

    OrderedMap<int, Ref<FleetInfoLabel>> fleetOverlays;
    OrderedMap<int, Ref<BuildingInfoLabel>> buildingOverlays;
    /// The events' plates, with where each rests.
    std::vector<std::pair<Ref<InvasionTotemOverlay>, Vector2>> eventPlates;
    std::vector<Ref<UiRect>> ties;
    Ref<RegionEntityVisual> hiddenItem;
};

/// Whether a viewport point is in front of the camera and inside the screen. The border is outside.
bool IsOnScreen(const Vector3& viewportPoint);

} // namespace Com::Brenmoor::Talvane::Regions
