/*
 * Keeps one label for each fleet or building handed to it, and once a frame works out where the
 * labels and the followed event plates go. Add copies a label from a template into one of two maps
 * keyed by entity id. OnLateUpdate then projects each item through the world camera, gathers the
 * plates that are due, pushes them apart, draws ties for those that moved, and only then sets
 * visibility. These steps depend on their order: rectangles are measured after placing, and panels
 * are tested against final positions.
 */
#include "views/region/overlays/OverlayManager.h"

#include "client/managers/StationManager.h"
#include "engine/render/Camera.h"

#include "model/station/Station.h"
#include "runtime/StaticCameras.h"
#include "ui/layout/CanvasExtensions.h"
#include "ui/layout/ScreenCover.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionView.h"
#include <algorithm>

namespace Com::Brenmoor::Talvane::Regions {

namespace {

template <class Label>
using Labels = OrderedMap<int, Ref<Label>>;

template <class Label>
void AddLabel(Labels<Label>& labels, const Label& original, RegionEntityVisual& visual) {
    // Indexing adds an empty entry for a new id, and the reference lets the copy below fill that
    // entry in place.
    Ref<Label>& label = labels[visual.EntityId()];
    if (!label) {
        // The copy goes under the template's own parent, so copies and template share one
        // coordinate space, which SeparatePlates measures in.
        label = CopyOf(original, original.Object().Parent());
    }
    label->Set(visual);
}

template <class Label>
void RemoveLabel(Labels<Label>& labels, int entityId) {
    // An unknown id yields an empty reference and does nothing, which lets OverlayManager::Remove
    // try both maps without knowing the kind of entity.
    if (const Ref<Label> label = labels.ValueOr(entityId)) {
        label->Object().Destroy();
        labels.Remove(entityId);
    }
}

template <class Label>
void ClearLabels(Labels<Label>& labels) {
    for (const auto& [id, label] : labels) {
        label->Object().Destroy();
    }
    labels.Clear();
}

} // namespace

// A point behind the camera can still project to x and y between 0 and 1, so (0.5, 0.5, -3) is
// turned down by its z alone.
bool IsOnScreen(const Vector3& point) {
    return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

void OverlayManager::Add(RegionEntityVisual& visual) {
    const RegionEntity& entity = *visual.Entity;
    // Leaves out whatever the player's station owns, buildings included. While no station is
    // loaded nothing is left out.
    if (StationManager::station && entity.CoreComponent.owner == StationManager::station->_id) {
        return;
    }
    // A fleet needs both components to get a fleet label; with only one of them the entity falls
    // through to the building test.
    if (entity.FleetComponent && entity.BattleComponent) {
        AddLabel(fleetOverlays, *fleetLabelTemplate, visual);
    } else if (entity.BuildingComponent) {
        AddLabel(buildingOverlays, *buildingLabelTemplate, visual);
    }
}

void OverlayManager::Remove(int entityId) {
    RemoveLabel(fleetOverlays, entityId);
    RemoveLabel(buildingOverlays, entityId);
}

void OverlayManager::Clear() {
    ClearLabels(fleetOverlays);
    ClearLabels(buildingOverlays);
}

void OverlayManager::Refresh(int entityId) const {
    if (const Ref<FleetInfoLabel> label = GetFleetOverlay(entityId)) {
        label->Refresh();
    }
    if (const Ref<BuildingInfoLabel> label = GetBuildingOverlay(entityId)) {
        label->Refresh();
    }
}

void OverlayManager::Refresh(IOverlayItem& item, bool allowVisible) const {
    // When allowVisible is false the item is not placed at all and keeps its last position while
    // hidden.
    item.SetVisible(allowVisible && Place(item));
}

void OverlayManager::Follow(InvasionTotemOverlay& plate) {
    // The position at this moment becomes the plate's resting place, to which SeparatePlates
    // returns it each frame, so Follow has to be called before anything has shifted the plate.
    eventPlates.emplace_back(plate, plate.plate->AnchoredPosition());
}

void OverlayManager::OnLateUpdate() {
    // Has to come first, as the loops below dereference each remaining plate.
    std::erase_if(eventPlates, [](const auto& event) { return !event.first; });
    std::vector<Plate> plates;
    for (const auto& [id, label] : fleetOverlays) {
        if (Place(*label)) {
            // The resting position is read from the template and not from the label, whose own
            // plate may still carry the shift of the last frame.
            plates.push_back({PlateOf(*label), RestingPlateOf(*label).AnchoredPosition(), label->EntityVisual.Get()});
        }
    }
    for (const auto& [id, label] : buildingOverlays) {
        if (Place(*label)) {
            plates.push_back({PlateOf(*label), RestingPlateOf(*label).AnchoredPosition(), label->EntityVisual.Get()});
        }
    }
    for (const auto& [event, resting] : eventPlates) {
        if (Place(*event)) {
            plates.push_back({event->plate, resting, nullptr, true});
        }
    }
    SeparatePlates(plates);
    // Decided before a plate is shown, so that one under a panel is not shown and hidden again every frame.
    const Ref<Camera> interface = StaticCameras::UI_Camera();
    const auto show = [&plates, &interface](IOverlayItem& item, const UiRect& plate) {
        // A plate is recognised by its address. An item that Place turned down has no entry in the
        // list, and so is hidden here.
        const bool isDue = std::ranges::any_of(plates, [&plate](const Plate& due) { return due.area.Get() == &plate; });
        item.SetVisible(isDue && !(interface && ScreenCover::IsCovered(plate, *interface)));
    };
    for (const auto& [id, label] : fleetOverlays) {
        show(*label, PlateOf(*label));
    }
    for (const auto& [id, label] : buildingOverlays) {
        show(*label, PlateOf(*label));
    }
    for (const auto& [event, resting] : eventPlates) {
        show(*event, *event->plate);
    }
}

void OverlayManager::SeparatePlates(std::vector<Plate>& plates) {
    const SceneObject& labels = *fleetLabelTemplate->Object().Parent();
    for (Plate& plate : plates) {
        // Last frame's shift is undone before measuring; otherwise shifts would add up from frame
        // to frame. The rectangle must therefore be read after this line.
        plate.area->SetAnchoredPosition(plate.resting);
        plate.rect = LocalRectOf(*plate.area, labels);
    }
    const std::vector<std::pair<const RegionEntityVisual*, Rect>> ships = ShipsDrawn(labels);
    // Those above their points from the bottom of the screen up, then the others from the top down, so that a plate
    // moves only past those already settled on its way.
    std::ranges::stable_sort(plates, [](const Plate& one, const Plate& other) {
        if (one.isAbove != other.isAbove) {
            return one.isAbove;
        }
        return one.isAbove ? one.rect.min.y < other.rect.min.y : one.rect.max.y > other.rect.max.y;
    });
    std::vector<Rect> settled;
    for (Plate& plate : plates) {
        // A fresh copy for each plate, since the ships to avoid differ: its owner's is left out.
        // An event's plate has no owner and avoids them all.
        std::vector<Rect> inTheWay = settled;
        for (const auto& [ship, drawn] : ships) {
            if (ship != plate.owner) {
                inTheWay.push_back(drawn);
            }
        }
        float shift = ShiftClearOf(plate.rect, inTheWay, plate.isAbove);
        // Off the ships only where a free place is near; else it lies over them, clear of the other plates still.
        if (shift > FarthestOffShips * plate.rect.Height()) {
            // With a plate 40 high the limit is 120: a shift of 120 is kept, while one of 121 is
            // dropped and reckoned anew against the settled plates alone.
            shift = ShiftClearOf(plate.rect, settled, plate.isAbove);
        }
        // The shift is a distance without sign, so the direction is put back here.
        plate.area->SetAnchoredPosition(plate.resting + Vector2(0, plate.isAbove ? shift : -shift));
        plate.rect = LocalRectOf(*plate.area, labels);
        settled.push_back(plate.rect);
    }
    // Ties come last because they start from the final rectangles.
    Tie(plates);
}

// Steps past each rectangle in the way until a whole pass moves nothing. Going down, a plate from
// 0 to 40 that meets one from 10 to 60 steps 40 - 10 + 2 = 32 and then spans -32 to 8. If another
// from -50 to -20 lies there, it steps 60 more, 92 in all. A single pass is not enough, as a step
// may land on a rectangle that was tested earlier. An empty list gives 0.
float OverlayManager::ShiftClearOf(Rect rect, const std::vector<Rect>& inTheWay, bool upwards) {
    float shift = 0;
    // Each pass settles it past one more of them, which bounds the passes.
    for (std::size_t pass = 0; pass <= inTheWay.size(); ++pass) {
        bool moved = false;
        for (const Rect& other : inTheWay) {
            if (other.Overlaps(rect)) {
                // Overlapping makes this step positive, so the rectangle travels one way only and
                // cannot meet again what it has passed.
                const float step = (upwards ? other.max.y - rect.min.y : rect.max.y - other.min.y) + PlateGap;
                const Vector2 move(0, upwards ? step : -step);
                rect = {rect.min + move, rect.max + move};
                shift += step;
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return shift;
}

void OverlayManager::Tie(const std::vector<Plate>& plates) {
    const SceneObject& labels = *tieTemplate->Object().Parent();
    const Vector2 corner = labels.Get<UiRect>()->LocalRect().min;
    std::size_t used = 0;
    for (const Plate& plate : plates) {
        const Vector2 moved = plate.area->AnchoredPosition() - plate.resting;
        // Less than a line's width is no move that could mislead.
        if (std::abs(moved.y) < TieWidth) {
            continue;
        }
        // Ties are pooled: the list grows to the largest number needed at once, and copies are
        // reused from its front in later frames.
        if (used == ties.size()) {
            ties.push_back(CopyOf(*tieTemplate, tieTemplate->Object().Parent()));
        }
        UiRect& tie = *ties[used++];
        // From the edge that faces its point, where it would rest, to where that edge is now.
        const float edge = plate.isAbove ? plate.rect.min.y : plate.rect.max.y;
        const Vector2 end(plate.rect.Center().x, edge);
        const Vector2 start = end - moved;
        // A label's plate that went down by 32 and now has its top at 8 started from 40, so its
        // tie is 32 high with its middle at 24. The corner is taken off because the tie's position
        // counts from the bottom left of its parent, and the rectangle's from the local origin.
        tie.SetAnchoredPosition((start + end) / 2.0F - corner);
        tie.SetSize({TieWidth, std::abs(moved.y)});
        tie.Object().SetActive(true);
    }
    for (std::size_t unused = used; unused < ties.size(); ++unused) {
        ties[unused]->Object().SetActive(false);
    }
}

std::vector<std::pair<const RegionEntityVisual*, Rect>> OverlayManager::ShipsDrawn(const SceneObject& space) const {
    // The labels hang from the bottom left corner of the space they share.
    const Vector2 corner = space.Get<UiRect>()->LocalRect().min;
    std::vector<std::pair<const RegionEntityVisual*, Rect>> ships;
    // Goes through the view's visuals and not the labels, so that a fleet without a label is kept
    // clear too.
    for (const auto& [id, visual] : world->EntityVisuals()) {
        const std::optional<Rect> seen =
            visual->Entity->FleetComponent
                ? ViewportRectOf(visual->Object().Position(), visual->VisualRadius, *worldCamera)
                : std::nullopt;
        if (seen) {
            ships.emplace_back(visual.Get(), Rect{corner + CanvasExtensions::ViewpointToCanvas(*canvas, seen->min),
                                                  corner + CanvasExtensions::ViewpointToCanvas(*canvas, seen->max)});
        }
    }
    return ships;
}

UiRect& OverlayManager::PlateOf(const InfoLabel& label) {
    // Relies on the plate being the label object's first child, as Hanging in OverlayTemplates.cpp
    // builds it.
    return *label.Object().Children().at(0)->Get<UiRect>();
}

const UiRect& OverlayManager::RestingPlateOf(const InfoLabel& label) const {
    // A label that is not a fleet's is taken to be a building's, so a third kind of label would
    // need a case here.
    const bool isFleet = dynamic_cast<const FleetInfoLabel*>(&label) != nullptr;
    return PlateOf(isFleet ? static_cast<const InfoLabel&>(*fleetLabelTemplate) : *buildingLabelTemplate);
}

bool OverlayManager::Place(IOverlayItem& item) const {
    const Vector3 point = worldCamera->WorldToViewport(item.WorldPosition());
    if (!IsOnScreen(point)) {
        return false;
    }
    // Reached only on the screen; an item beyond it keeps its former position.
    item.SetOverlayPosition(CanvasExtensions::ViewpointToCanvas(*canvas, Vector2(point)));
    return true;
}

bool OverlayManager::Place(InfoLabel& label) const {
    // The cast picks the overload for IOverlayItem. Without it this method would call itself
    // without end. The selected entity's label is turned down before it is moved.
    if (label.EntityVisual == hiddenItem || !Place(static_cast<IOverlayItem&>(label))) {
        return false;
    }
    // As large as the model appears, which keeps the plate clear of it at any zoom.
    const Vector3 rim = label.WorldPosition() - Vector3(0, label.EntityVisual->VisualRadius, 0);
    // Uses the position that Place has just set. With the middle at 300 and the rim at 259.6 the
    // radius is 40.4, which rounds to 40 and gives a size of 80.
    const float radius = label.OverlayPosition().y - CanvasExtensions::WorldToCanvas(*canvas, *worldCamera, rim).y;
    label.SetSize(2 * std::round(std::abs(radius)));
    return true;
}

} // namespace Com::Brenmoor::Talvane::Regions
