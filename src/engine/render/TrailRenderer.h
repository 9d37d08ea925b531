#pragma once

#include "engine/render/RibbonRenderer.h"

#include <deque>

namespace Com::Brenmoor {

/// Draws the way its object has come. The start is at the object, and a piece of trail reaches the end's width and
/// colour as it comes to the end of its life, so the trail of an object at rest shrinks and fades away.
class TrailRenderer : public RibbonRenderer {
public:
    /// In game seconds.
    float Lifetime() const { return lifetime; }
    void SetLifetime(float value) { lifetime = value; }

    /// How far the object moves before the trail gets another point.
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

    /// Forgets the way so far; call it when the object jumps.
    void Clear() { marks.clear(); }

protected:
    void OnLateUpdate() override;
    void OnDisable() override;
    void Path(std::vector<Knot>& path) const override;

private:
    struct Mark {
        Vector3 position;
        double time;
    };

    float ShareOfLife(const Mark& mark) const;

    /// The newest first.
    std::deque<Mark> marks;
    float lifetime = 1;
    float spacing = 0.1F;
};

} // namespace Com::Brenmoor
