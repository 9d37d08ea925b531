/*
 * Keeps one entity's picture close to its state in the store. Position and heading ease toward the
 * interpolated course, while most effects, the paint and the highlight change only on `Reload`.
 * `RegionView` sets `World` and `Entity` first, then calls `MoveImmediate` and `Reload` once,
 * `UpdateVisual` in each frame and `Reload` after each change. Effects share one rule in `Keep`,
 * which compares whether an effect is required with whether it exists.
 */
#include "views/region/RegionEntityVisual.h"

#include "battle/effects/ParticalEffect.h"
#include "client/managers/CorporationManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "views/models/EntityPainter.h"
#include "views/models/ModelObjects.h"
#include "views/region/RegionClient.h"
#include "views/region/RegionView.h"
#include "views/region/effects/EntityBeamVisual.h"
#include "views/region/effects/EntityBombardmentVisual.h"
#include "views/region/effects/EntityStateVisuals.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

// An entity that moves 10 units a second is thus aimed half a unit behind its place on the
// server's clock.
constexpr TimeSpan InterpolationDelay = TimeSpan::FromSeconds(0.05);
/// The share of the remaining way that is made up in a second.
constexpr float PositionRate = 4;
constexpr float RotationRate = 3;
constexpr float EffectSeconds = 2;

constexpr Color CorporationHighlight{0, 1, 0};
constexpr Color AllyHighlight{0, 0, 1};
constexpr Color WarHighlight{1, 0, 0};

bool IsPirate(const std::optional<std::string>& corporationId) {
    // An empty id equals neither name, so entities without a corporation are not pirates.
    return corporationId == "_Night Raven" || corporationId == "_Red Sun";
}

// The first match wins, so an ally that is also a war target shows as an ally. Without the test
// for an owner, an unowned rock would pass for the player's before login, as two empty optionals
// are equal.
Color HighlightOf(const RegionEntityCoreComponent& core) {
    if (core.owner && core.owner == RegionClient::Instance().Username()) {
        return Color::White();
    }
    if (CorporationManager::IsSameCorp(core.corporationId)) {
        return CorporationHighlight;
    }
    if (CorporationManager::IsAlly(core.corporationId)) {
        return AllyHighlight;
    }
    return CorporationManager::IsWarTarget(core.corporationId) ? WarHighlight : Color::White();
}

} // namespace

DateTime RegionEntityVisual::InterpolationTime() {
    return RegionClient::ServerClock - InterpolationDelay;
}

void RegionEntityVisual::MoveImmediate() {
    // An amount of 1 covers the whole way, so a new visual does not glide in from the origin.
    LerpPosition(1);
    LerpRotation(1);
}

void RegionEntityVisual::UpdateVisual(float softOffsetLerp) {
    const float seconds = Time::Delta();
    // `RegionView` zeroes `SoftOffset` after this call, so `shownOffset` carries the push from
    // frame to frame and sinks back once the push ends. At a rate of 0.2, a steady push of 3
    // shifts the picture by about 0.54 in the first second.
    shownOffset += (SoftOffset - shownOffset) * Clamp01(seconds * softOffsetLerp);
    // At 60 frames a second each step makes up 4/60 of the gap, about 7%, and some 1.6% of a
    // standing gap is left after a second. A frame longer than 0.25 s arrives at once, as the
    // amount is clamped to 1.
    LerpPosition(seconds * PositionRate);
    LerpRotation(seconds * RotationRate);
}

void RegionEntityVisual::LerpPosition(float amount) {
    const Vector3 current = Object().LocalPosition();
    const Vector3 next = current + (Vector3(InterpolatedPosition() + shownOffset, 0) - current) * Clamp01(amount);
    // Most of a region lies still, and what has not moved need not be placed again.
    if (next != current) {
        Object().SetLocalPosition(next);
    }
}

void RegionEntityVisual::LerpRotation(float amount) {
    // Keeps the heading within one turn, in degrees: 370 becomes 10.
    const float next = Repeat(LerpAngle(heading, InterpolatedRotation(), amount), 360);
    if (next != heading) {
        heading = next;
        Object().SetLocalRotation(glm::angleAxis(heading * RadiansPerDegree, Vector3(0, 0, 1)));
    }
}

void RegionEntityVisual::Reload() {
    UpdateActivities();
    UpdatePaint();
    UpdateHighlight();
}

void RegionEntityVisual::TriggerDestoryEffect() const {
    Play(destroyEffect);
}

void RegionEntityVisual::TriggerWarpInEffect() const {
    Play(warpInEffect);
}

void RegionEntityVisual::TriggerWarpOutEffect() const {
    Play(warpOutEffect);
}

Vector3 RegionEntityVisual::GetRaycastPointOnHull(Vector3 fromPosition, Vector2 offset) const {
    return Models::PointOnHull(Object(), fromPosition, offset);
}

// True only if this call created the effect, which tells the caller to set it up. When `Create`
// gives an empty Ref the result is false, so no caller uses it, and the next call tries again.
template <class Effect>
bool RegionEntityVisual::Keep(Ref<Effect>& effect) {
    const bool isRequired = Effect::IsRequired(*this);
    if (isRequired && !effect) {
        effect = Effect::Create(Object());
        return static_cast<bool>(effect);
    }
    if (!isRequired && effect) {
        std::exchange(effect, {})->Object().Destroy();
    }
    return false;
}

void RegionEntityVisual::OnUpdate() {
    // Protection runs out without a word from the server.
    Keep(protectionVisual);
}

void RegionEntityVisual::UpdateActivities() {
    const int targetId = Entity->AnimationComponent ? Entity->AnimationComponent->targetEntity : 0;
    if (Keep(miningVisual)) {
        miningVisual->Set(*World, *this, targetId);
    }
    if (Keep(bombardmentVisual)) {
        bombardmentVisual->Set(*World, *this, targetId);
    }
    if (Keep(shieldVisual)) {
        shieldVisual->Set(*this);
    }
    if (Keep(salvageVisual)) {
        salvageVisual->Set(*World, *this, targetId);
    }
    // Has to come before `Keep`, which would destroy the effect at once. The member is emptied
    // here, so `Keep` has nothing left to destroy.
    if (warpVisual && !Entities::EntityWarpVisual::IsRequired(*this)) {
        // It fades where it is, whatever becomes of this visual.
        warpVisual->Object().SetParent(Object().Parent(), Brenmoor::Keep::World);
        std::exchange(warpVisual, {})->Remove();
    }
    Keep(warpVisual);
}

void RegionEntityVisual::UpdatePaint() const {
    const bool isPirate = IsPirate(Entity->CoreComponent.corporationId);
    for (const Ref<Models::EntityPainter>& painter : entityPainters) {
        isPirate ? painter->SetRed() : painter->SetBlue();
    }
}

void RegionEntityVisual::UpdateHighlight() const {
    // One test covers both rings, because `AddHighlights` sets them together.
    if (highlight) {
        const Color color = HighlightOf(Entity->CoreComponent);
        highlight->SetTint(color);
        // The colour doubles as the sign of war, so `WarHighlight` must differ from the colours of
        // the other sides.
        warHighlight->Object().SetActive(color == WarHighlight);
    }
}

void RegionEntityVisual::Play(const std::shared_ptr<const Battles::ParticalEffect>& effect) const {
    if (effect) {
        effect->Effect(Object().Parent(), Object().Position(), EffectSeconds);
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
