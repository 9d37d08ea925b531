/*
 * Assembles the objects of the battle screen and wires them to each other. The world and its clock
 * come first, then the camera rig, and last the arena, which needs both. The result is a bundle of
 * references to components that live in the scene, so it must not be used after the root's objects
 * are destroyed.
 */
#include "battle/BattleScene.h"

#include "battle/Arena.h"
#include "battle/GameWorld.h"
#include "battle/cameras/CameraAreaRestriction.h"
#include "battle/cameras/TacticalCamera.h"
#include "battle/effects/BattleEffects.h"
#include "engine/audio/AudioListener.h"
#include "ui/input/InputCamera.h"
#include "views/CameraStack.h"
#include "views/entities/CameraRenderToggle.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

constexpr float NearestZoom = 40;
constexpr float FarthestZoom = 160;

SceneObject& AddWorldObject(std::string name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(std::move(name), &parent);
    object.SetLayer(Layer::World);
    return object;
}

GameWorld& AddWorld(SceneObject& root) {
    SceneObject& object = AddWorldObject("GameWorld", root);
    BattleReplayController& clock = object.Add<BattleReplayController>();
    GameWorld& world = object.Add<GameWorld>();
    // The world calls its clock in every update without a null test, so this must be set before
    // the first one.
    world.replayController = clock;
    world.effectContainer = AddWorldObject("Effects", object);
    world.warpInEffect = WarpInEffect();
    return world;
}

TacticalCamera& AddCameraRig(SceneObject& root) {
    SceneObject& rig = AddWorldObject("BattleCamera", root);
    CameraStack::AddWorldCamera(rig);
    rig.Add<UnturnedSky>();
    rig.Add<CameraRenderToggle>(CameraRenderToggle::RenderLayerType::BattleOverlayWorld);
    // Ships are picked by their distance from a touch, so it has no colliders to hit.
    rig.Add<InputCamera>();
    rig.Add<CameraTracker>();
    TacticalCamera& camera = rig.Add<TacticalCamera>();
    camera.minZoom = NearestZoom;
    camera.maxZoom = FarthestZoom;
    // The listener's object hangs from the root and not from the rig, so it does not inherit the
    // camera's transform. The camera gets a reference to it to work with.
    camera.audioListener = AddWorldObject("Listener", root);
    return camera;
}

void AddArena(SceneObject& root, GameWorld& world, TacticalCamera& camera) {
    Arena& arena = AddWorldObject("Arena", root).Add<Arena>();
    arena.world = world;
    // Both share one restriction: the arena writes the limits when it is enabled, and they apply
    // to the camera that carries the component.
    arena.areaRestriction = camera.areaRestriction = camera.Add<CameraAreaRestriction>();
    // The grid exists by now because the arena creates it on being attached.
    camera.grid = arena.grid;
}

} // namespace

BattleScene BattleScene::Add(SceneObject& root) {
    GameWorld& world = AddWorld(root);
    TacticalCamera& rig = AddCameraRig(root);
    AddArena(root, world, rig);
    // The listener component is added only here, to the object that AddCameraRig made.
    return {world, rig, rig.Tracker(), *rig.Get<Camera>(), rig.audioListener->Add<AudioListener>()};
}

MaterialPtr BattleScene::AreaEdgeMaterial() {
    MaterialPtr material = Material::Additive();
    material->SetColor("_TintColor", Color::White().WithAlpha(0.6F));
    return material;
}

} // namespace Com::Brenmoor::Talvane::Battles
