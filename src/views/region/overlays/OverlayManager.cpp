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
    Ref<Label>& label = labels[visual.EntityId()];
    if (!label) {
        label = CopyOf(original, original.Object().Parent());
    }
    label->Set(visual);
}

template <class Label>
void RemoveLabel(Labels<Label>& labels, int entityId) {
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

bool IsOnScreen(const Vector3& point) {
    return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

void OverlayManager::Add(RegionEntityVisual& visual) {
    const RegionEntity& entity = *visual.Entity;
    if (StationManager::station && entity.CoreComponent.owner == StationManager::station->_id) {
        return;
    }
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
    const Vector3 point = worldCamera->WorldToViewport(item.WorldPosition());
    const bool isVisible = allowVisible && IsOnScreen(point);
    item.SetVisible(isVisible);
    if (isVisible) {
        item.SetOverlayPosition(CanvasExtensions::ViewpointToCanvas(*canvas, Vector2(point)));
    }
}

void OverlayManager::OnLateUpdate() {
    std::vector<Ref<InfoLabel>> shown;
    const auto place = [this, &shown](InfoLabel& label) {
        if (Place(label)) {
            shown.emplace_back(label);
        }
    };
    for (const auto& [id, label] : fleetOverlays) {
        place(*label);
    }
    for (const auto& [id, label] : buildingOverlays) {
        place(*label);
    }
    SeparatePlates(shown);
    // Decided before a label is shown, so that one under a panel is not shown and hidden again every frame.
    const Ref<Camera> interface = StaticCameras::UI_Camera();
    const auto show = [&shown, &interface](InfoLabel& label) {
        const bool isDue = std::ranges::find(shown, Ref<InfoLabel>(label)) != shown.end();
        label.SetVisible(isDue && !(interface && ScreenCover::IsCovered(PlateOf(label), *interface)));
    };
    for (const auto& [id, label] : fleetOverlays) {
        show(*label);
    }
    for (const auto& [id, label] : buildingOverlays) {
        show(*label);
    }
}

void OverlayManager::SeparatePlates(const std::vector<Ref<InfoLabel>>& shown) const {
    if (shown.empty()) {
        return;
    }
    const SceneObject& labels = *fleetLabelTemplate->Object().Parent();
    struct Plate {
        Ref<UiRect> area;
        Rect rect;
        const RegionEntityVisual* owner;
    };
    std::vector<Plate> plates;
    for (const Ref<InfoLabel>& label : shown) {
        UiRect& plate = PlateOf(*label);
        plate.SetAnchoredPosition(RestingPlateOf(*label).AnchoredPosition());
        plates.push_back({plate, LocalRectOf(plate, labels), label->EntityVisual.Get()});
    }
    const std::vector<std::pair<const RegionEntityVisual*, Rect>> ships =
        ShipsDrawn(*shown.front()->EntityVisual->World, labels);
    // From the top of the screen down, so that a plate moves only below those already settled.
    std::ranges::stable_sort(plates, std::ranges::greater(), [](const Plate& plate) { return plate.rect.max.y; });
    std::vector<Rect> settled;
    for (Plate& plate : plates) {
        std::vector<Rect> inTheWay = settled;
        for (const auto& [ship, drawn] : ships) {
            if (ship != plate.owner) {
                inTheWay.push_back(drawn);
            }
        }
        float drop = DropClearOf(plate.rect, inTheWay);
        // Off the ships only where a free place is near; else it hangs over them, clear of the other plates still.
        if (drop > FarthestOffShips * plate.rect.Height()) {
            drop = DropClearOf(plate.rect, settled);
        }
        plate.area->SetAnchoredPosition(plate.area->AnchoredPosition() - Vector2(0, drop));
        plate.rect = LocalRectOf(*plate.area, labels);
        settled.push_back(plate.rect);
    }
}

float OverlayManager::DropClearOf(Rect rect, const std::vector<Rect>& inTheWay) {
    float drop = 0;
    // Each pass settles it below one more of them, which bounds the passes.
    for (std::size_t pass = 0; pass <= inTheWay.size(); ++pass) {
        bool moved = false;
        for (const Rect& other : inTheWay) {
            if (other.Overlaps(rect)) {
                const float step = rect.max.y - other.min.y;
                rect.min.y -= step;
                rect.max.y -= step;
                drop += step;
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return drop;
}

std::vector<std::pair<const RegionEntityVisual*, Rect>> OverlayManager::ShipsDrawn(const RegionView& view,
                                                                                   const SceneObject& space) const {
    // The labels hang from the bottom left corner of the space they share.
    const Vector2 corner = space.Get<UiRect>()->LocalRect().min;
    std::vector<std::pair<const RegionEntityVisual*, Rect>> ships;
    for (const auto& [id, visual] : view.EntityVisuals()) {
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
    return *label.Object().Children().at(0)->Get<UiRect>();
}

const UiRect& OverlayManager::RestingPlateOf(const InfoLabel& label) const {
    const bool isFleet = dynamic_cast<const FleetInfoLabel*>(&label) != nullptr;
    return PlateOf(isFleet ? static_cast<const InfoLabel&>(*fleetLabelTemplate) : *buildingLabelTemplate);
}

bool OverlayManager::Place(InfoLabel& label) const {
    const Vector3 point = worldCamera->WorldToViewport(label.WorldPosition());
    if (label.EntityVisual == hiddenItem || !IsOnScreen(point)) {
        return false;
    }
    label.SetOverlayPosition(CanvasExtensions::ViewpointToCanvas(*canvas, Vector2(point)));
    // As large as the model appears, which keeps the plate clear of it at any zoom.
    const Vector3 rim = label.WorldPosition() - Vector3(0, label.EntityVisual->VisualRadius, 0);
    const float radius = label.OverlayPosition().y - CanvasExtensions::WorldToCanvas(*canvas, *worldCamera, rim).y;
    label.SetSize(2 * std::round(std::abs(radius)));
    return true;
}

} // namespace Com::Brenmoor::Talvane::Regions
