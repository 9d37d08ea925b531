#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Com::Brenmoor {

/// A flat shape that Collisions finds while it is enabled. It follows its object's placement, seen along z.
class Collider2D : public Component {
public:
    /// The shape's place in its object's space.
    Vector2 offset{0};

    bool Contains(Vector2 worldPoint) const;
    /// The fraction of the way at which a line first touches the shape; 0 when it starts inside.
    std::optional<float> CastLine(Vector2 from, Vector2 to) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual bool ContainsLocal(Vector2 point) const = 0;
    /// Only asked about lines that start outside.
    virtual std::optional<float> CastLocalLine(Vector2 from, Vector2 to) const = 0;

    /// None when the object is scaled to nothing or seen edge on.
    std::optional<Vector2> ToLocal(Vector2 worldPoint) const;
};

/// A rectangle centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vector2 size = Vector2(1)) : size(size) {}

    Vector2 size;

private:
    bool ContainsLocal(Vector2 point) const override;
    std::optional<float> CastLocalLine(Vector2 from, Vector2 to) const override;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}

    float radius;

private:
    bool ContainsLocal(Vector2 point) const override;
    std::optional<float> CastLocalLine(Vector2 from, Vector2 to) const override;
};

/// A closed outline, convex or not, in either direction.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vector2> points = {}) : points(std::move(points)) {}

    std::vector<Vector2> points;

private:
    bool ContainsLocal(Vector2 point) const override;
    std::optional<float> CastLocalLine(Vector2 from, Vector2 to) const override;
};

} // namespace Com::Brenmoor
