/*
 * Draws a disc under an entity that eases towards the colour and radius last asked for. Create
 * starts the sprite at the target colour, so there is no fade at first.
 */
#include "views/entities/EntityVisualTactialCircle.h"

#include "engine/scene/Time.h"
#include "views/entities/MarkerSprites.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float ColorRate = 7;
constexpr float ScaleRate = 12;
constexpr float FaintestAlpha = 1.0F / 255;

} // namespace

EntityVisualTactialCircle& EntityVisualTactialCircle::Create(SceneObject& parent) {
    SceneObject& object = SceneObject::Create("Tactical circle", &parent);
    auto& circle = object.Add<EntityVisualTactialCircle>();
    circle.sprite = object.Add<SpriteRenderer>(MarkerSprites::Disc());
    circle.sprite->SetTint(circle.color);
    return circle;
}

void EntityVisualTactialCircle::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Each frame covers a share of the remaining gap: at 0.02 seconds that is 0.14 for the colour
    // and 0.24 for the scale.
    sprite->SetTint(Lerp(sprite->Tint(), color, seconds * ColorRate));
    // An invisible disc is switched off, and comes back once its tint has risen again.
    sprite->SetEnabled(sprite->Tint().a >= FaintestAlpha);
    Object().SetLocalScale(Lerp(Object().LocalScale(), Vector3(circleRadius), seconds * ScaleRate));
}

} // namespace Com::Brenmoor::Talvane::Battles
