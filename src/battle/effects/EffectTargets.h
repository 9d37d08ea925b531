#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisual;

/// An end of a shot. A running effect asks for it every frame, so that the shot follows moving ships.
class ITarget {
public:
    virtual ~ITarget() = default;

    virtual Vector3 GetWorldPosition() = 0;
    /// Lets what stands there answer a hostile hit, with an effect under `parent`.
    virtual void ShowHit(SceneObject& /*parent*/) {}
};

using TargetPtr = std::shared_ptr<ITarget>;

class PositionTarget final : public ITarget {
public:
    explicit PositionTarget(const Vector3& position) : position(position) {}

    Vector3 GetWorldPosition() override { return position; }

private:
    Vector3 position;
};

/// A point in an object's own space. Once the object is gone, it is where that point was at first.
class TransformTarget final : public ITarget {
public:
    explicit TransformTarget(SceneObject& transform, const Vector3& localOffset = Vector3(0))
        : transform(transform), localOffset(localOffset), lastPosition(transform.LocalToWorld(localOffset)) {}

    Vector3 GetWorldPosition() override { return transform ? transform->LocalToWorld(localOffset) : lastPosition; }

private:
    Ref<SceneObject> transform;
    Vector3 localOffset;
    Vector3 lastPosition;
};

/// Where the line from `origin` meets an entity's hull. Once the entity is gone, it is where that was last.
class EntityVisualTarget final : public ITarget {
public:
    EntityVisualTarget(EntityVisual& target, TargetPtr origin);

    Vector3 GetWorldPosition() override;
    /// A shield that still holds ripples on the side of the shooter.
    void ShowHit(SceneObject& parent) override;

private:
    Ref<EntityVisual> target;
    TargetPtr origin;
    Vector3 lastPosition;
};

/// One shot between two battle times.
struct Shot {
    TargetPtr start;
    TargetPtr end;
    float startTime = 0;
    float endTime = 0;
};

} // namespace Com::Brenmoor::Talvane::Battles
