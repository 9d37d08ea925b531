/*
 * Keeps the region's camera on the player's own fleet or on an entity that was clicked, and eases
 * it there. OnUpdate first finds the place to look at, then what belongs to it: sector, owner, sky
 * and sound; OnLateUpdate then moves the camera. The zoom has three values: the one the player
 * chose, the one aimed for, which a lock overrides, and the smoothed one that is shown.
 */
#include "views/region/RegionCamera.h"

#include "base/Format.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "engine/physics/Collisions.h"
#include "engine/physics/Intersections.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "views/SkyboxManager.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionView.h"
#include "views/region/RegionWorld.h"
#include "views/region/sector/SectorInfoDisplay.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

constexpr float LockedZoom = 54;
constexpr float ZoomPerNotch = 1.5F;
constexpr float ZoomPerPinchedPixel = 0.3F;
/// The share of the remaining way that is made up in a second.
constexpr float ZoomRate = 2;
constexpr float GlideRate = 3;

/// Degrees from straight down, at the two ends of the zoom.
constexpr float NearPitch = 20;
constexpr float FarPitch = 5;

/// An entity farther than this from the fleet is let go.
constexpr float LockRange = 150;
constexpr float PickRange = 10'000;
// Reached at a farness of 0.55; zooming out further makes the effects no quieter.
constexpr float QuietestEffects = 0.45F;

/// 0 at the nearest zoom and 1 at the farthest.
float Farness(float distance) {
    return InverseLerp(RegionCamera::MinZoom, RegionCamera::MaxZoom, distance);
}

Ref<RegionEntityVisual> EntityAlong(const Ray& ray) {
    const std::vector<RayHit> hits = Collisions::AlongRay(ray, Layer::UI, PickRange);
    const SceneObject* owner = hits.empty() ? nullptr : hits.front().collider->Object().Parent();
    return owner ? owner->Get<RegionEntityVisual>() : nullptr;
}

/// The origin for a ray that never meets the region's plane.
Vector3 PlaceAlong(const Ray& ray) {
    const std::optional<float> distance = IntersectPlane(ray, {0, 0, 1}, Vector3(0));
    // Sets z to exactly 0, which drops the rounding error of the intersection.
    return {distance ? Vector2(ray.PointAt(*distance)) : Vector2(0), 0};
}

} // namespace

void RegionCamera::ClearSelection() {
    // Let go before the event, so that its listeners already find the camera free. They are called
    // even if nothing was locked.
    lockTarget = nullptr;
    OnClear();
}

Vector3 RegionCamera::CameraTarget() const {
    return lockTarget ? lockTarget->Position() : Target;
}

void RegionCamera::OnEnable() {
    WhileEnabled(worldInput->OnClick, &RegionCamera::WorldInput_OnClick);
    WhileEnabled(worldInput->OnMouseWheel, &RegionCamera::WorldInput_OnMouseWheel);
    WhileEnabled(worldInput->OnInteraction, &RegionCamera::WorldInput_OnInteraction);
    WhileEnabled(PinchGesture::Pinch, &RegionCamera::PinchGesture_OnPinch);
    ShowArea(nullptr);
    // The fleet may not be there yet, so the jump waits for the first update that finds it.
    snapToTarget = true;
}

void RegionCamera::OnDisable() {
    // The multiplier outlasts this view, and would leave other effects as quiet as the last zoom
    // made them.
    SoundManager::SetEffectVolumeMulti(1);
}

void RegionCamera::OnUpdate() {
    // Without a fleet, Target keeps its last place, and the lock range below is measured from
    // there.
    if (const Ref<RegionEntityVisual> own = regionView->OwnFleet()) {
        Target = own->Object().Position();
        if (std::exchange(snapToTarget, false)) {
            Glide(1);
        }
        UpdateSector();
        UpdateOwner();
    }
    if (lockTarget && glm::distance(lockTarget->Position(), Target) > LockRange) {
        ClearSelection();
    }
    audioListener->SetPosition(Target);
    SoundManager::SetEffectVolumeMulti(std::max(1 - Farness(zoomDistance), QuietestEffects));
}

void RegionCamera::OnLateUpdate() {
    // Unscaled time keeps the camera moving when the game's time is slowed or stopped.
    zoomDistanceSmooth = Lerp(zoomDistanceSmooth, zoomDistanceTarget, ZoomRate * Time::UnscaledDelta());
    zoomDistanceTarget = lockTarget ? LockedZoom : zoomDistance;
    Glide(GlideRate * Time::UnscaledDelta());
}

void RegionCamera::WorldInput_OnClick(InputElement&, InputItem& input) {
    // Must be read before the selection is cleared. A click during a lock only releases it;
    // selecting something else takes a second click.
    const bool wasLocked = IsLocked();
    ClearSelection();
    if (wasLocked) {
        return;
    }
    const Ray ray = Get<Camera>()->ViewportRay(Vector2(input.CurrentPosition()));
    if (const Ref<RegionEntityVisual> visual = EntityAlong(ray)) {
        lockTarget = visual->Object();
        OnSelectEntity(*visual);
    } else {
        OnSelectWorld(PlaceAlong(ray));
    }
}

void RegionCamera::WorldInput_OnInteraction(InputElement&, InputItem& input) {
    // Covers the end of a drag; a release that counts as a click is left to WorldInput_OnClick.
    if (input.IsUpAndNotConsumed() && !input.IsConsideredClick()) {
        ClearSelection();
    }
}

void RegionCamera::WorldInput_OnMouseWheel(InputElement&, Vector2 delta) {
    ZoomIn(ZoomPerNotch * delta.y);
}

void RegionCamera::PinchGesture_OnPinch(const PinchGesture::PinchEvent& pinch) {
    ZoomIn(ZoomPerPinchedPixel * pinch.delta);
}

void RegionCamera::ZoomIn(float distance) {
    // Sets the smoothed value as well, so wheel and pinch act at once; only locking and releasing
    // are eased. It starts from the player's own zoom, which a lock leaves untouched.
    zoomDistanceSmooth = zoomDistance = Clamp(zoomDistance - distance, MinZoom, MaxZoom);
    // A lock that stayed would pull the distance straight back to LockedZoom.
    ClearSelection();
}

void RegionCamera::Glide(float factor) {
    // The clamp keeps a long frame from overshooting: half a second would give a factor of 1.5.
    softTarget = glm::mix(softTarget, CameraTarget(), Clamp01(factor));
    Object().SetEulerAngles({-Lerp(NearPitch, FarPitch, Farness(zoomDistanceSmooth)), 0, 0});
    // Needs the new rotation, because Forward follows from it. Stepping back along the view keeps
    // softTarget in the centre of the picture.
    Object().SetPosition(softTarget - Object().Forward() * zoomDistanceSmooth);
}

void RegionCamera::UpdateSector() {
    const std::optional<std::string> sectorId = PlayerStatusManager::SectorID();
    sectorInfoDisplay->SetFlags(RegionOverviewManager::Get(sectorId));
    if (sectorId == RegionOverview::XenoID) {
        // Starting the fade anew in every frame would keep it from ever ending.
        if (SkyboxManager::Type() != SectorType::Nebula) {
            SkyboxManager::Set(SectorType::Nebula, 0);
        }
    } else if (const AreaDefinition* area = RegionView::Store().map.GetArea(Vector2(CameraTarget()));
               area != currentArea) {
        // Reached only when the area changes, including a change to none, which is shown as open
        // space.
        ShowArea(area);
    }
}

void RegionCamera::ShowArea(const AreaDefinition* area) {
    currentArea = area;
    const SectorType type = area ? area->Type : SectorType::Space;
    sectorInfoDisplay->Set("{T:Sector_" + Format("{0}", type) + "Name}");
    sectorInfoDisplay->typeIcon->SetSectorTypeIcon(type);
    SkyboxManager::Set(type, 0);
}

void RegionCamera::UpdateOwner() {
    const Vector2 point(CameraTarget());
    std::optional<std::string> owner;
    for (const Shared<RegionTotem>& totem : RegionView::Store().AllTotems()) {
        // Where areas of influence overlap, the first totem in the store's order wins; with none,
        // the owner stays empty.
        if (totem->HasInfluenceAt(point)) {
            owner = totem->InfluenceAreaComponent->corporationId;
            break;
        }
    }
    // Each call asks for the emblem, which is too much for every frame.
    if (owner != sectorInfoDisplay->corpIcon->CorporationId()) {
        sectorInfoDisplay->SetCorporation(owner);
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
