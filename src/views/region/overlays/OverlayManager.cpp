#include "views/region/overlays/OverlayManager.h"

#include "client/managers/StationManager.h"
#include "engine/render/Camera.h"

#include "model/station/Station.h"
#include "ui/layout/CanvasExtensions.h"
#include "views/region/RegionEntityVisual.h"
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
    for (const auto& [id, label] : fleetOverlays) {
        Place(*label);
    }
    SeparateFleetPlates();
    for (const auto& [id, label] : buildingOverlays) {
        Place(*label);
    }
}

void OverlayManager::SeparateFleetPlates() const {
    const SceneObject& labels = *fleetLabelTemplate->Object().Parent();
    const UiRect& restingPlate = *fleetLabelTemplate->Object().Children().at(0)->Get<UiRect>();
    const auto rectOf = [&labels](const UiRect& plate) {
        Rect seen{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
        for (const Vector3& corner : plate.WorldCorners()) {
            const Vector2 point(labels.WorldToLocal(corner));
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
        }
        return seen;
    };
    std::vector<std::pair<Ref<UiRect>, Rect>> plates;
    for (const auto& [id, label] : fleetOverlays) {
        if (label->Object().IsActiveSelf()) {
            UiRect& plate = *label->Object().Children().at(0)->Get<UiRect>();
            plate.SetAnchoredPosition(restingPlate.AnchoredPosition());
            plates.emplace_back(plate, rectOf(plate));
        }
    }
    // From the top of the screen down, so that a plate moves only below those already settled.
    std::ranges::stable_sort(plates, std::ranges::greater(), [](const auto& plate) { return plate.second.max.y; });
    for (auto plate = plates.begin(); plate != plates.end(); ++plate) {
        // Each pass settles it below one more of the others, which bounds the passes.
        for (auto pass = plates.begin(); pass != plate; ++pass) {
            bool moved = false;
            for (auto settled = plates.begin(); settled != plate; ++settled) {
                if (settled->second.Overlaps(plate->second)) {
                    const float drop = plate->second.max.y - settled->second.min.y;
                    UiRect& area = *plate->first;
                    area.SetAnchoredPosition(area.AnchoredPosition() - Vector2(0, drop));
                    plate->second = rectOf(area);
                    moved = true;
                }
            }
            if (!moved) {
                break;
            }
        }
    }
}

void OverlayManager::Place(InfoLabel& label) const {
    Refresh(label, label.EntityVisual != hiddenItem);
    if (label.Object().IsActiveSelf()) {
        // As large as the model appears, which keeps the plate clear of it at any zoom.
        const Vector3 rim = label.WorldPosition() - Vector3(0, label.EntityVisual->VisualRadius, 0);
        const float radius = label.OverlayPosition().y - CanvasExtensions::WorldToCanvas(*canvas, *worldCamera, rim).y;
        label.SetSize(2 * std::round(std::abs(radius)));
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
