/*
 * Assembles the home view: a camera with its planet, and a swaying station that carries the frame
 * and one slot for each module type. A slot holds only the collider, the input and an empty
 * container; its StationModuleSprite puts the visual in when the station's data arrives.
 */
#include "views/station/HomeStationView.h"

#include "engine/physics/Collider3D.h"
#include "ui/input/InputCamera.h"
#include "views/CameraStack.h"
#include "views/WorldController.h"
#include "views/station/StationModels.h"
#include "views/station/StationModuleSprite.h"
#include "views/station/StationScenery.h"
#include "views/station/StationTemplates.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float FieldOfView = 30;

void AddModuleSlot(SceneObject& station, ModuleType module, SceneObject& camera) {
    const Vector2 place = StationModels::PlaceOf(module);
    SceneObject& slot = SceneObject::Create(std::string(EnumName(module)), &station);
    // The y of a place seen from above becomes z here, because the scene's y points up.
    slot.SetLocalPosition({place.x, 0, place.y});

    const float height = module == ModuleType::ControlCenter ? 6 : 2.5F;
    const float width = 1.6F * StationModels::DeckRadius;
    // The center is raised by half the height so that the box stands on the deck: 0 to 6 for the
    // tall control center, 0 to 2.5 for the others.
    slot.Add<BoxCollider3D>(Vector3(width, height, width)).center = {0, height / 2, 0};
    slot.Add<InputElement>();

    StationModuleSprite& sprite = slot.Add<StationModuleSprite>();
    sprite.stationModule = module;
    sprite.cameraTracked = camera;
    sprite.container = SceneObject::Create("Container", &slot);
}

void BuildHomeStation(SceneObject& root) {
    // Inactive before anything is added, so that no sprite is enabled while its module, camera and
    // container are still unset.
    root.SetActive(false);
    root.SetLayer(Layer::World);
    root.Add<HomeStationView>();

    SceneObject& camera = SceneObject::Create("Camera", &root);
    CameraStack::AddWorldCamera(camera).SetFieldOfView(FieldOfView);
    camera.Add<InputCamera>(Layer::World);
    camera.Add<StationCamera>();
    BuildPlanet(camera);

    SceneObject& station = SceneObject::Create("Station", &root);
    station.Add<StationSway>();
    BuildStationFrame(station);
    for (const ModuleType module : EnumValues<ModuleType>()) {
        AddModuleSlot(station, module, camera);
    }
}

} // namespace

void CreateHomeStation() {
    RegisterStationModules();
    WorldController::Attach(WorldView::Home, SceneObject::Build("HomeStation", BuildHomeStation));
}

} // namespace Com::Brenmoor::Talvane
