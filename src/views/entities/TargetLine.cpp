/*
 * Draws a circle at the start and an arrow from its rim to the end. `Set` turns and stretches the
 * sprites when the ends change, while the tint is renewed each update.
 */
#include "views/entities/TargetLine.h"

#include "engine/scene/Time.h"
#include "views/entities/MarkerSprites.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr double PulseSeconds = 2;

SpriteRenderer& AddSprite(SceneObject& parent, const char* name, const SpritePtr& sprite) {
    return SceneObject::Create(name, &parent).Add<SpriteRenderer>(sprite);
}

} // namespace

TargetLine& TargetLine::Create(SceneObject* parent, Color color) {
    SceneObject& object = SceneObject::Create("TargetLine", parent);
    TargetLine& created = object.Add<TargetLine>();
    created.color = color;
    created.circle = AddSprite(object, "Circle", MarkerSprites::Circle());
    created.circle->SetSize(Vector2(2 * CircleRadius));
    created.line = AddSprite(object, "Line", MarkerSprites::Arrow());
    // Equal ends give a length of 0, so the arrow has a defined size and tint before the first
    // real `Set`.
    created.Set(object.Position(), object.Position());
    return created;
}

void TargetLine::Set(const Vector3& newStart, const Vector3& newEnd) {
    start = newStart;
    end = newEnd;
    Object().SetPosition(start);
    // The angle counts from the x axis but the sprite points up, hence the 90. An end straight to
    // the right gives -90.
    Object().SetEulerAngles({0, 0, std::atan2(end.y - start.y, end.x - start.x) * DegreesPerRadian - 90});
    line->Object().SetLocalPosition({0, CircleRadius, 0});
    // The circle takes its radius off the length: a distance of 5 leaves 3.44. An end inside the
    // circle leaves 0 instead of a negative size.
    line->SetSize({line->Size().x, std::max(0.0F, glm::distance(start, end) - CircleRadius)});
    UpdateColor();
}

void TargetLine::UpdateColor() {
    // Replaces whatever alpha the colour came with. It falls from 1 to 0.5 in the first second of
    // the pulse and climbs back in the next.
    color.a = 0.5F + 0.5F * static_cast<float>(std::abs(std::fmod(Time::GameTime(), PulseSeconds) - 1));
    circle->SetTint(color);
    line->SetTint(color);
}

} // namespace Com::Brenmoor::Talvane
