#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Com::Brenmoor {

/// Draws a line through a list of points. To scroll its texture, move the offset in `Overrides().SetTiling`.
class LineRenderer : public RibbonRenderer {
public:
    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::vector<Vector3> value) { points = std::move(value); }

    int PointCount() const { return static_cast<int>(points.size()); }
    /// New points lie at the origin.
    void SetPointCount(int count);
    /// Throws for a point that the line does not have.
    void SetPoint(int index, const Vector3& value) { points.at(index) = value; }

    /// Whether the points are world positions rather than relative to the object.
    bool InWorldSpace() const { return worldSpace; }
    void SetWorldSpace(bool value) { worldSpace = value; }

    /// Whether the last point is joined to the first.
    bool IsLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

protected:
    void Path(std::vector<Knot>& path) const override;

private:
    std::vector<Vector3> points;
    bool worldSpace = true;
    bool loop = false;
};

} // namespace Com::Brenmoor
