#include "startup/signin/IntroScene.h"

#include "battle/GameWorld.h"
#include "engine/scene/Rotations.h"
#include "engine/scene/Time.h"
#include "views/CameraStack.h"
#include "views/SkyboxManager.h"
#include "views/models/ModelLibrary.h"
#include "views/models/ModelObjects.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

struct Berth {
    std::string_view model;
    /// As seen from the camera, which looks along z. The title and the forms take the left half of the picture.
    Vector3 position;
};

constexpr Berth Fleet[] = {
    {"Thulmar", {6.6F, -0.5F, 30}},  {"Kingsword", {7, 11, 56}},   {"Avenger", {18.5F, -7.6F, 45}},
    {"Arbiter", {8.6F, -11.2F, 44}}, {"Arbiter", {26, 14.5F, 70}}, {"Wyrm", {2.2F, -13, 50}},
    {"Wyrm", {0.8F, 4.8F, 52}},      {"Avenger", {27, 27, 105}},   {"Kingsword", {60, 0, 120}},
};

constexpr float FieldOfView = 36;
/// So far ahead that the fleet keeps its formation for as long as anybody watches.
constexpr Vector3 Destination{900, 520, 2600};
/// How every hull lies within its ship: deck up and towards the viewer, bow to the right and away.
constexpr Vector3 Bow{0.8F, 0.36F, 0.48F};
constexpr Vector3 Deck{-0.05F, 0.8F, -0.6F};

void AddShip(SceneObject& fleet, const Berth& berth) {
    SceneObject& ship = SceneObject::Create("Ship", &fleet);
    ship.SetLocalPosition(berth.position);
    ship.LookAlong(berth.position);
    SceneObject& hull = *Models::AddModel(ship, Models::ModelLibrary::Get(berth.model)).object;
    hull.SetLocalRotation(RotationAlong(-Deck, glm::cross(-Deck, Bow)));
}

} // namespace

void IntroController::OnStart() {
    Battles::GameWorld::CurrentOffset = 0;
}

void IntroController::OnUpdate() {
    Battles::GameWorld::CurrentOffset += Time::Delta();
}

void IntroBackgroundShips::OnCreate() {
    for (const std::unique_ptr<SceneObject>& child : Object().Children()) {
        ships.emplace_back(child.get());
    }
}

void IntroBackgroundShips::OnUpdate() {
    for (const Ref<SceneObject>& ship : ships) {
        ship->LookAlong(ship->Position() - facingCamera->Object().Position());
        ship->SetPosition(MoveTowards(ship->Position(), movementTarget->Position(), speed * Time::UnscaledDelta()));
    }
}

void BuildIntroScene(SceneObject& root) {
    root.SetLayer(Layer::World);
    root.Add<IntroController>();
    SkyboxManager::SetDefault();
    Camera& camera = CameraStack::AddWorldCamera(SceneObject::Create("Camera", &root));
    camera.SetFieldOfView(FieldOfView);

    SceneObject& fleet = SceneObject::Create("Fleet", &root);
    for (const Berth& berth : Fleet) {
        AddShip(fleet, berth);
    }
    IntroBackgroundShips& drift = fleet.Add<IntroBackgroundShips>();
    drift.facingCamera = camera;
    drift.movementTarget = SceneObject::Create("Destination", &root);
    drift.movementTarget->SetLocalPosition(Destination);
}

} // namespace Com::Brenmoor::Talvane::Startup
