#include "views/region/overlays/OffscreenIconOverlay.h"

#include "client/managers/CorporationManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "ui/layout/CanvasExtensions.h"
#include "ui/layout/ScreenCover.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/overlays/OverlayManager.h"
#include "views/region/totems/RegionTotemVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

constexpr Color BountyColor{1, 0, 0};
constexpr Color CorporationColor{0, 1, 0};
constexpr Color AllyColor{0, 0, 1};
constexpr Color InvasionColor{1, 0, 1};

constexpr float EdgeMargin = 20;
/// The share of the remaining way that is made up in a second.
constexpr float GlideRate = 10;

/// The projection mirrors what lies behind the camera. This puts it back on its own side, and off the screen.
Vector2 Unmirrored(const Vector3& point) {
    if (point.z > 0) {
        return point;
    }
    const Vector2 away = 0.5F - Vector2(point);
    const float reach = std::max(std::abs(away.x), std::abs(away.y));
    return 0.5F + away * std::max(1.0F, Ratio(0.5F, reach));
}

/// Moves a spot on the edge of the screen out of the panels that lie there, the shortest way towards the middle, so
/// that no icon is drawn over a button or its badge. A spot that no way leaves free stays where it was.
Vector2 ClearOfPanels(Vector2 spot, Vector2 size, const std::vector<Rect>& panels) {
    // One pass for each panel is enough for any chain of panels that the first move runs into.
    for (std::size_t pass = 0; pass < panels.size(); ++pass) {
        const auto under = std::ranges::find_if(panels, [&](const Rect& panel) { return panel.Contains(spot); });
        if (under == panels.end()) {
            break;
        }
        const Vector2 middle = size / 2.0F;
        const Vector2 out{middle.x < spot.x ? under->min.x - EdgeMargin : under->max.x + EdgeMargin,
                          middle.y < spot.y ? under->min.y - EdgeMargin : under->max.y + EdgeMargin};
        const bool across = std::abs(out.x - spot.x) < std::abs(out.y - spot.y);
        spot = across ? Vector2(out.x, spot.y) : Vector2(spot.x, out.y);
    }
    return spot;
}

} // namespace

Vector2 OffscreenIcon::OverlayPosition() const {
    return Get<UiRect>()->AnchoredPosition();
}

void OffscreenIcon::SetOverlayPosition(Vector2 position) {
    Get<UiRect>()->SetAnchoredPosition(position);
}

std::optional<Color> OffscreenIconOverlay::GetColor(const RegionEntityVisual& visual) {
    const std::optional<std::string>& corporationId = visual.Entity->CoreComponent.corporationId;
    if (visual.Entity->HasBountyComponent()) {
        return BountyColor;
    }
    if (CorporationManager::IsSameCorp(corporationId)) {
        return CorporationColor;
    }
    return CorporationManager::IsAlly(corporationId) ? std::optional(AllyColor) : std::nullopt;
}

void OffscreenIconOverlay::Add(const RegionEntityVisual& visual) {
    const std::optional<Color> color = GetColor(visual);
    if (!color) {
        RemoveEntity(visual.EntityId());
    } else if (!entityIcons.Contains(visual.EntityId())) {
        Create(entityIcons, visual.EntityId(), visual.Object(), *color);
    }
}

void OffscreenIconOverlay::Add(const RegionTotemVisual& visual) {
    if (visual.Totem->HasInvasionComponent()) {
        Create(totemIcons, visual.Totem->Id(), visual.Object(), InvasionColor);
    }
}

void OffscreenIconOverlay::Clear() {
    for (IconMap* icons : {&entityIcons, &totemIcons}) {
        for (const auto& [id, icon] : *icons) {
            icon->Object().Destroy();
        }
        icons->Clear();
    }
}

void OffscreenIconOverlay::OnLateUpdate() {
    // The panels of the screen, in the canvas's units.
    panels.clear();
    for (const Ref<UiRect>& cover : ScreenCover::Shown()) {
        if (const Camera* viewer = ViewerOf(cover->Object())) {
            const Rect seen = ViewportRectOf(*cover, *viewer);
            panels.push_back({CanvasExtensions::ViewpointToCanvas(*canvas, seen.min),
                              CanvasExtensions::ViewpointToCanvas(*canvas, seen.max)});
        }
    }
    for (const IconMap* icons : {&entityIcons, &totemIcons}) {
        for (const auto& [id, icon] : *icons) {
            Refresh(*icon);
        }
    }
}

void OffscreenIconOverlay::Remove(IconMap& icons, int id) {
    if (const Ref<OffscreenIcon> icon = icons.ValueOr(id)) {
        icon->Object().Destroy();
        icons.Remove(id);
    }
}

void OffscreenIconOverlay::Create(IconMap& icons, int id, SceneObject& target, Color color) const {
    Ref<OffscreenIcon>& icon = icons[id];
    if (!icon) {
        icon = CopyOf(*iconTemplate, iconTemplate->Object().Parent());
    }
    icon->Target = target;
    icon->icon->SetColor(color);
}

void OffscreenIconOverlay::Refresh(OffscreenIcon& icon) const {
    const Vector3 point = worldCamera->WorldToViewport(icon.WorldPosition());
    icon.Object().SetActive(!IsOnScreen(point));
    if (IsOnScreen(point)) {
        return;
    }
    const Vector2 size = canvas->Area().Size();
    const Vector2 place = CanvasExtensions::ViewpointToCanvas(*canvas, Unmirrored(point));
    const Vector2 onEdge = glm::clamp(place, Vector2(EdgeMargin), size - EdgeMargin);
    const Vector2 shown = ClearOfPanels(onEdge, size, panels);
    icon.SetOverlayPosition(glm::mix(icon.OverlayPosition(), shown, Clamp01(GlideRate * Time::UnscaledDelta())));

    // Straight out through its edge or corner, so that icons which share a place also share an outline. Taken from
    // where it is shown, so that one moved out of a panel points to the side of it where its target lies.
    const Vector2 way = glm::sign(place - shown);
    icon.Object().SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * DegreesPerRadian});
}

} // namespace Com::Brenmoor::Talvane::Regions
