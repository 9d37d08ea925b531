/*
 * Builds the scene around the station's modules and keeps it moving. The frame, the habitat ring,
 * the shuttles and two guns become children of the station, so they turn with its sway, while the
 * planet hangs on the camera. The ring and the shuttles' pivots are turned by Rotate components.
 * The sway and the camera's drift are worked out afresh from the game time at each update, through
 * one sine function, so neither keeps a position between frames.
 */
#include "views/station/StationScenery.h"

#include "engine/render/Camera.h"
#include "engine/render/Noise.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "ui/render/Rotate.h"
#include "views/models/ModelObjects.h"
#include "views/station/ShipTurret.h"
#include "views/station/StationModels.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Models::Model;

constexpr float PlatesPerUnit = 1.25F;

/// A circle around the station that a shuttle flies.
struct Patrol {
    float radius;
    float height;
    float startDegrees;
    float degreesPerSecond;
};

constexpr std::array Patrols{Patrol{12.5F, 2.2F, 115, 5}, Patrol{11, -3.4F, 160, -7}, Patrol{16, 0.5F, 340, 3.5F}};

/// Runs from -1 to 1 and back once in that many seconds.
float Wave(double seconds) {
    return static_cast<float>(std::sin(2 * Pi * Time::GameTime() / seconds));
}

Models::ModelPtr Share(Model model) {
    return std::make_shared<const Model>(std::move(model));
}

SceneObject& AddChild(SceneObject& parent, std::string name, const Vector3& position, float yaw = 0) {
    SceneObject& child = SceneObject::Create(std::move(name), &parent);
    child.SetLocalPosition(position);
    child.SetLocalEulerAngles({0, yaw, 0});
    return child;
}

// The shuttle stands still on a pivot at the station's axis, and turning that pivot flies it round
// the circle. The caller gets the shuttle and not the pivot, since a gun has to aim at the moving
// end.
SceneObject& AddShuttle(SceneObject& station, const Patrol& patrol, const Models::ModelPtr& model) {
    SceneObject& orbit = AddChild(station, "Patrol", {0, patrol.height, 0}, patrol.startDegrees);
    orbit.Add<Rotate>(Vector3(0, patrol.degreesPerSecond, 0));
    // A shuttle's bow points along its own x axis, across the radius. With a negative rate the
    // pivot turns the other way, so the half turn keeps the bow in front.
    SceneObject& shuttle = AddChild(orbit, "Shuttle", {0, 0, patrol.radius}, patrol.degreesPerSecond > 0 ? 0 : 180);
    AddUprightModel(shuttle, model);
    return shuttle;
}

/// A gun half-way along the arm of a module.
void AddTurret(SceneObject& station, ModuleType module, SceneObject& target) {
    constexpr float BowAlongZ = -90;
    // The place is a point on the deck's plane, so its y becomes z in the scene.
    const Vector2 place = StationModels::PlaceOf(module) / 2.0F;
    ShipTurret& turret = AddChild(station, "Turret", {place.x, 0.35F, place.y}).Add<ShipTurret>();
    turret.target = target;
    turret.barrel = SceneObject::Create("Barrel", &turret.Object());
    AddUprightModel(AddChild(turret.Object(), "Mount", {}, BowAlongZ), Share(StationModels::TurretMount()));
    // The guns hang on the barrel and the mount on the turret's own object, so the barrel can move
    // without taking the mount along. Both get the same yaw, which keeps them in line.
    AddUprightModel(AddChild(*turret.barrel, "Guns", {}, BowAlongZ), Share(StationModels::TurretBarrels()));
}

/// The colour of a banded gas giant of radius 1, lit from the upper left, at a point of its picture.
Color PlanetAt(Vector2 point) {
    constexpr Color Deep = Color::FromRgb(0x1B4A7C);
    constexpr Color Pale = Color::FromRgb(0x8CC4CC);
    constexpr Color Air = Color::FromRgb(0x6CC4FF);
    constexpr Color Night = Color::FromRgb(0x040812);
    constexpr Vector3 Sun{-0.7F, 0.68F, 0.2F};

    const float distance = glm::length(point);
    // Takes the picture's point as seen straight on and lifts it to the sphere's surface. Beyond
    // the edge the root would be of a negative number, so it is held at 0 and the normal lies flat
    // in the picture.
    const Vector3 normal = Normalized(Vector3(point, std::sqrt(std::max(1 - distance * distance, 0.0F))));
    const float daylight = glm::smoothstep(-0.15F, 0.95F, glm::dot(normal, Sun));
    const float haze = 1 - glm::smoothstep(0.98F, 1.06F, distance);
    // Squaring the haze makes the glow thin out quickly: at a distance of 1.02 the haze is 0.5, so
    // the alpha is a quarter of the daylight.
    const Color halo = Air.WithAlpha(haze * haze * daylight);
    if (distance >= 1) {
        return halo;
    }
    const float storms = Noise::Fractal(normal.x * 4 + 9, normal.y * 9 + 20, 3);
    const float latitude = normal.y * 0.9F - normal.x * 0.3F - normal.z * 0.3F + storms * 0.05F;
    // The second coordinate is fixed, so the noise varies with latitude alone and gives stripes.
    // The tilt and the storms added to the latitude are what slant and ripple them.
    const float band = std::clamp(0.45F + 1.2F * Noise::Fractal(latitude * 7 + 30, 0.5F, 4), 0.0F, 1.0F);
    const float rim = std::pow(1 - normal.z, 3.0F);
    const Color ground = Lerp(Night, Lerp(Lerp(Deep, Pale, band), Air, rim), daylight * (0.7F + 0.3F * rim));
    // Reaches the pure halo at a distance of 1, the very colour returned above for points outside,
    // so the disc's edge shows no seam.
    return Lerp(ground, halo, glm::smoothstep(0.98F, 1.0F, distance));
}

Bitmap PaintPlanet(int side) {
    // Equal to the distance at which the haze in PlanetAt ends. A smaller value would cut the glow
    // off at the picture's sides.
    constexpr float Reach = 1.06F;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Row 0 gets the largest y, since the picture's rows run downwards. Dividing by side -
            // 1 puts the first and last pixels exactly on the limits.
            const Vector2 point{Lerp(-Reach, Reach, Ratio(x, side - 1)), Lerp(Reach, -Reach, Ratio(y, side - 1))};
            bitmap.At(x, y) = Color32::From(PlanetAt(point));
        }
    }
    return bitmap;
}

} // namespace

SceneObject& AddUprightModel(SceneObject& parent, const Models::ModelPtr& model) {
    SceneObject& stand = SceneObject::Create("Upright", &parent);
    // Models have z as their height, and the quarter turn about x brings that onto the vertical.
    // It sits on an object of its own, so that callers can yaw the parent freely.
    stand.SetLocalEulerAngles({90, 0, 0});
    const Models::ModelObject shown = Models::AddModel(stand, model);
    // The same for every part, whatever its size, so that they look built together.
    shown.painter->Get<Renderer>()->Overrides().SetFloat("_PanelScale", PlatesPerUnit);
    return stand;
}

void BuildStationFrame(SceneObject& station) {
    AddUprightModel(station, Share(StationModels::Frame()));

    SceneObject& ring = AddChild(station, "Habitat", {0, -2.7F, 0});
    ring.Add<Rotate>(Vector3(0, 4, 0));
    AddUprightModel(ring, Share(StationModels::HabitatRing()));

    // One model serves all the shuttles. They are made before the guns, which need them as
    // targets.
    const Models::ModelPtr shuttle = Share(StationModels::Shuttle());
    std::vector<Ref<SceneObject>> shuttles;
    for (const Patrol& patrol : Patrols) {
        shuttles.emplace_back(AddShuttle(station, patrol, shuttle));
    }
    AddTurret(station, ModuleType::ShipYard, *shuttles.front());
    AddTurret(station, ModuleType::WorkShop, *shuttles.back());
}

void BuildPlanet(SceneObject& camera) {
    constexpr int Side = 512;
    const TexturePtr texture = Texture::Create(Side, Side, [] { return PaintPlanet(Side); });
    // The picture spans 2.12 planet radii, so at a size of 105 the planet itself is about 99
    // across.
    AddChild(camera, "Planet", {62, -40, 200}).Add<SpriteRenderer>(Sprite::Create(texture)).SetSize(Vector2(105));
}

void StationSway::OnUpdate() {
    constexpr float WidestDegrees = 9;
    // Sets the whole rotation, so a turn given to this object elsewhere is lost at the next
    // update. It swings 9 degrees to either side, in 70 seconds there and back.
    Object().SetLocalEulerAngles({0, WidestDegrees * Wave(70), 0});
}

void StationCamera::Place() {
    constexpr Vector3 Focus{0, 0.35F, 0};
    // Has a length of about 1, so that distance below is the true distance from the focus.
    constexpr Vector3 Bearing{0, 0.52F, -0.854F};
    constexpr float NearestDistance = 36.5F;
    // The distance at which the station would just fit on a square screen.
    constexpr float DistanceForWidth = 57;

    // A narrow screen moves the camera back: an aspect of 4:3 gives 57 / 1.333 = 42.75, while 16:9
    // gives about 32 and is held at 36.5.
    const float distance = std::max(NearestDistance, DistanceForWidth / Get<Camera>()->Aspect());
    Object().SetPosition(Focus + Bearing * distance + Vector3(0.8F * Wave(31), 0, 0));
    // Comes after the move, so the focus stays in the middle of the picture while the camera
    // drifts sideways.
    Object().LookAt(Focus);
}

} // namespace Com::Brenmoor::Talvane
