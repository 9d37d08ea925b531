/*
 * Sets up the camera of a map and supplies the pieces that stand on it. AddMapCamera joins a
 * MapCamera with MapFraming, which keeps resetting the camera's limits to suit the shape of the
 * screen. BuildMarker puts a node on a child object and a MapBillboard on the object itself, which
 * then turns and scales the marker at every render. Things that come and go start as a hidden
 * template from AddMapTemplate, are copied with PlaceCopy, shown by the caller and removed with
 * Discard.
 */
#include "views/maps/MapScene.h"

#include "engine/physics/Collider3D.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "runtime/StaticCameras.h"
#include "ui/input/InputCamera.h"
#include "ui/kit/Labels.h"
#include "ui/layout/ScreenCover.h"
#include "views/CameraStack.h"
#include "views/maps/MapArt.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

using namespace Kit;

constexpr float FieldOfView = 30;
constexpr float PlaneSide = 1000;
constexpr float InterfaceHeight = Theme::ScreenHeight / Theme::PixelsPerUnit;
/// Billboards have their full size while no more than this height of the map is seen, and their least from twice that.
constexpr float FullSizeHeight = 21;
constexpr float LeastBillboardSize = 0.68F;

// The height in view grows in step with the distance: at 30 degrees it is about 0.536 units for
// each unit away, so seeing 21 units takes a distance of about 39.
float HeightSeenPerDistance() {
    return 2 * std::tan(FieldOfView / 2 * RadiansPerDegree);
}

/// The maps are laid out for a wide screen. On a narrower one the camera backs away until as much fits across, and
/// looks down more steeply, so that the map spreads over the height that it has gained.
class MapFraming final : public Component {
public:
    MapFraming(Viewpoint nearest, Viewpoint farthest) : nearest(nearest), farthest(farthest) {}

private:
    static constexpr float WideAspect = 16.0F / 9;

    // Sets the limits on enabling too, so that they do not wait for the next update.
    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override {
        // On a 4:3 screen this is 16/9 * 3/4 = 1.33, which turns a height of 21 into 28 and a tilt
        // of 42 degrees into 31.5. A screen wider than 16:9 would give less than 1 and is held at
        // 1, so the camera never comes nearer than the viewpoints say.
        const float retreat = std::max(1.0F, WideAspect * Ratio(Display::Height(), Display::Width()));
        MapCamera& camera = *Get<MapCamera>();
        camera.minCamDistance = nearest.height * retreat / HeightSeenPerDistance();
        camera.maxCamDistance = farthest.height * retreat / HeightSeenPerDistance();
        camera.minCamAngle = -nearest.tilt / retreat;
        camera.maxCamAngle = -farthest.tilt / retreat;
    }

    Viewpoint nearest;
    Viewpoint farthest;
};

} // namespace

MapCamera& AddMapCamera(SceneObject& root, Viewpoint nearest, Viewpoint farthest) {
    // The root is hidden before anything is added to it, and nothing here shows it again.
    root.SetActive(false);
    root.SetLayer(Layer::World);
    root.SetPosition({0, 0, MapCamera::MapDepth});

    SceneObject& eye = SceneObject::Create("Camera", &root);
    CameraStack::AddWorldCamera(eye).SetFieldOfView(FieldOfView);

    SceneObject& plane = SceneObject::Create("Plane", &root);
    plane.Add<BoxCollider3D>(Vector3(PlaneSide, PlaneSide, 0.01F));

    MapCamera& camera = root.Add<MapCamera>();
    camera.inputCamera = eye.Add<InputCamera>(Layer::World);
    camera.worldInteraction = plane.Add<InputElement>();
    // MapFraming fetches the MapCamera from its own object, so it has to be on the same root.
    root.Add<MapFraming>(nearest, farthest);
    return camera;
}

void MapBillboard::OnRender() {
    const Ref<Camera> camera = StaticCameras::World_Camera();
    if (!camera) {
        return;
    }
    const SceneObject& eye = camera->Object();
    // Measures the depth along the view direction rather than the straight distance, so that
    // markers at the side of the screen are scaled like those in the middle.
    const float heightSeen = glm::dot(Object().Position() - eye.Position(), eye.Forward()) * HeightSeenPerDistance();
    // With 31.5 units in view the last argument is 0.5 and the size 0.84, halfway between 1 and
    // 0.68.
    const float size = Lerp(1, LeastBillboardSize, heightSeen / FullSizeHeight - 1);
    Object().SetRotation(eye.Rotation());
    // Scaling by the height in view cancels the shrinking with distance. This overwrites the
    // object's own scale at each render, so a marker cannot be resized through it.
    Object().SetLocalScale(Vector3(size * heightSeen / InterfaceHeight));
}

void ClearOfCovers::OnRender() {
    const Ref<Camera> camera = StaticCameras::World_Camera();
    if (camera && label) {
        // The label's object is switched, not the one that holds this component, so the check goes
        // on while the label is hidden. A keepsShown that holds spares the test for covers.
        label->Object().SetActive((keepsShown && keepsShown()) || !ScreenCover::IsCovered(*label, *camera));
    }
}

void BuildMarker(SceneObject& object, const Node& node, float touchPixels) {
    node.BuildOn(SceneObject::Create("Face", &object), Surface::World);
    object.Add<MapBillboard>();
    // Without a touchPixels there is no InputElement either. InstantBattleIcon and MapRegionIcon
    // fetch theirs in OnEnable, so their markers need a positive value.
    if (touchPixels > 0) {
        object.Add<SphereCollider3D>(touchPixels / 2 / Theme::PixelsPerUnit);
        object.Add<InputElement>();
    }
}

SceneObject& AddMapTemplate(SceneObject& root, std::string name, std::function<void(SceneObject&)> build) {
    const auto buildHidden = [build = std::move(build)](SceneObject& object) {
        build(object);
        object.SetActive(false);
    };
    return SceneObject::Build(std::move(name), buildHidden, &root);
}

SceneObject& PlaceCopy(const SceneObject& original, Vector2 position) {
    // The copy shares the original's parent, so the position is local to whatever the template was
    // added to. Callers fill the copy in first and then activate it.
    SceneObject& copy = original.Copy(original.Parent());
    copy.SetLocalPosition({position, 0});
    return copy;
}

void Discard(SceneObject& object) {
    // Hidden first, so that it is out of sight whenever the destruction takes effect.
    object.SetActive(false);
    object.Destroy();
}

Node Shine(Color color, float pixels) {
    return Swatch(Skin::Halo).Size(pixels).At(Anchor::Center).Configure<Picture>([color](Picture& light) {
        light.SetColor(color);
        light.SetMaterial(Material::DefaultAdditive());
    });
}

Node SunMarker(float pixels) {
    return Node("Sun")
        .Size(pixels)
        .Over(Shine(Color::FromRgb(0xFF7A28, 0.55F), pixels * 4.6F))
        .Over(Shine(Color::FromRgb(0xFFC870), pixels * 2.4F))
        .Over(Art(SunSprite()))
        .Over(Shine(Color::FromRgb(0xFFD890, 0.25F), pixels * 1.8F));
}

Node MapBadge(const Node& icon, float pixels, const Node& rim) {
    return Swatch(Skin::Disc)
        .Size(pixels)
        .Configure<Picture>([](Picture& disc) { disc.SetColor(Theme::Panel); })
        .Over(rim)
        .Over(icon.Size(pixels * 0.6F).At(Anchor::Center));
}

Node MapBadge(const Node& icon, float pixels) {
    return MapBadge(icon, pixels, Swatch(Skin::Ring).Tint(Tone::Muted, 0.7F));
}

Node Below(const Node& node, float pixels) {
    return node.At(Anchor::Top, 0, -pixels);
}

} // namespace Com::Brenmoor::Talvane::Maps
