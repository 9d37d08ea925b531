/*
 * Sets up a battle scene without a battle: the constructor registers the templates and effects and
 * arranges the cameras, then a test adds ships, fires and lets time pass. GameWorld::CurrentOffset
 * is the clock they share. Fire reads it to place a shot in time, and Play moves it together with
 * the engine's frames.
 */
#include "support/battle/EffectStage.h"

#include "battle/GameWorld.h"
#include "battle/effects/BattleEffects.h"
#include "battle/effects/WeaponEffectManager.h"
#include "engine/scene/Resources.h"
#include "ui/render/RenderTemplates.h"
#include "views/CameraStack.h"
#include "views/entities/CameraRenderToggle.h"
#include "views/entities/EntityVisualAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

EffectStage::EffectStage() : worldCamera(CameraStack::AddWorldCamera(SceneObject::Create("World camera"))) {
    // The battle clock is the test's own, and starts at the beginning of the battle.
    GameWorld::CurrentOffset = 0;
    RegisterRenderTemplates();
    RegisterBattleEffects();
    RegisterEntityAttachments();
    RegisterEntityVisuals();
    for (Camera* camera : Camera::All()) {
        if (camera->Clearing() == ClearMode::Sky) {
            // Without layers these cameras draw no objects of the scene.
            camera->SetLayers({});
            camera->SetDepth(CameraStack::SkyDepth);
        }
    }
    worldCamera->Add<CameraRenderToggle>(CameraRenderToggle::RenderLayerType::BattleOverlayWorld);
    Camera::Main()->Add<CameraRenderToggle>(CameraRenderToggle::RenderLayerType::BattleOverlayUI);
    Frame(60);
}

void EffectStage::Frame(float height, float fieldOfView) {
    SceneObject& rig = worldCamera->Object();
    worldCamera->SetFieldOfView(fieldOfView);
    rig.SetEulerAngles({-35, 0, 0});
    // Backs away from the origin along the view, so the rotation must be set first. Half the
    // height over the tangent of half the angle gives the distance: for a height of 60 at 60
    // degrees, 30 / 0.577, or about 52 units.
    rig.SetPosition(-rig.Forward() * height / 2.0F / std::tan(fieldOfView / 2 * RadiansPerDegree));
}

EntityVisual& EffectStage::AddShip(Vector2 position, float heading) {
    EntityVisual& ship = *Resources::Instantiate<EntityVisual>("Entities/Hammerhead");
    ship.Entity = MakeShared<BattleEntityData>();
    ship.Entity->CoreComponent.Health = ship.Entity->CoreComponent.MaxHealth = 100;
    ship.Move(position, heading);
    return ship;
}

void EffectStage::Fire(AnimationEffect effect, const Vector3& from, const Vector3& to, float seconds) {
    // Start and end are points on the battle clock, not durations: fired at 2 for half a second,
    // the effect runs from 2 to 2.5.
    WeaponEffectManager::GetEffect(effect)->Effect(effects, std::make_shared<PositionTarget>(from),
                                                   std::make_shared<PositionTarget>(to), GameWorld::CurrentOffset,
                                                   GameWorld::CurrentOffset + seconds);
}

void EffectStage::Play(float seconds) {
    const float start = GameWorld::CurrentOffset;
    // Less than half a frame rounds to no frames, and then the battle clock stays where it is.
    const int frames = RoundToInt(seconds / FrameSeconds);
    for (int frame = 1; frame <= frames; ++frame) {
        // Worked out from the start each time, so rounding errors do not add up and the last frame
        // lands on start + seconds. Play(0.105) makes 5 frames of 0.021 battle seconds, while the
        // engine's clock moves 0.02 in each.
        GameWorld::CurrentOffset = start + seconds * Ratio(frame, frames);
        Step();
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
