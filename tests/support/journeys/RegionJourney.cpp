/*
 * Launches Ann's fleet in the sandbox first, then starts the client and taps through to the
 * region. Launch sets `ann` and `region`, and ViewFleet sets `view`, so the helpers that add, find
 * or tap entities work only after one of the two starts.
 */
#include "support/journeys/RegionJourney.h"

#include "engine/physics/Intersections.h"
#include "engine/render/Camera.h"

namespace Com::Brenmoor::Talvane::Regions {

void RegionJourney::StartInRegion(const std::string& regionId, std::optional<Vector2> position) {
    Launch(regionId, position);
    ViewFleet();
}

void RegionJourney::StartInEmptyRegion(const std::string& regionId) {
    Launch(regionId, Vector2(0));
    // Cleared before the client starts, so that it opens on a region already emptied.
    sandbox.regions.ClearAllBut(regionId, ann->Id());
    ViewFleet();
}

Ref<RegionEntityVisual> RegionJourney::Spawn(RegionEntity entity) {
    const int id = region->Add(std::move(entity));
    // The server's news has to reach the client before its view can be asked for the new visual.
    Settle();
    return view->GetEntity(id);
}

Ref<RegionEntityVisual> RegionJourney::Arrive(Sandbox::Account& commander, Vector2 position) {
    sandbox.regions.Launch(commander, 0, ann->status.regionFleetStatus.value().sectorId, position);
    Settle();
    return view->GetEntity(region->FindByOwner(commander.Id())->Id());
}

Vector2 RegionJourney::OnScreen(Vector2 point) const {
    return Vector2(view->gameCamera->WorldToScreen({point, 0}));
}

Vector2 RegionJourney::WorldAt(Vector2 screen) const {
    // The inverse of OnScreen: follows the ray through the pixel to the plane where z is 0. A ray
    // that never meets the plane, such as one parallel to it, makes value() throw.
    const Ray ray = view->gameCamera->ScreenRay(screen);
    return Vector2(ray.PointAt(IntersectPlane(ray, {0, 0, 1}, Vector3(0)).value()));
}

void RegionJourney::TapEntity(const Ref<RegionEntityVisual>& visual) {
    player.TapAt(OnScreen(Vector2(visual->Object().Position())));
}

void RegionJourney::Launch(const std::string& regionId, std::optional<Vector2> position) {
    ann = &Remember();
    region = &sandbox.regions.Launch(*ann, 0, regionId, position);
}

void RegionJourney::ViewFleet() {
    StartAtHome();
    // In whichever language the player has chosen.
    player.Tap(Translation::TranslateString("{T:Home_Fleet}"));
    view = player.WaitFor<RegionView>();
    player.WaitUntil("the own fleet", [this] { return static_cast<bool>(view->OwnFleet()); });
    Step();
}

} // namespace Com::Brenmoor::Talvane::Regions
