#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Kit {

/// Makes an object's rectangle take taps. A rectangle smaller than a finger reaches a little beyond its edges.
class TouchArea final : public Component {
public:
    explicit TouchArea(float leastSide) : leastSide(leastSide) {}

    /// Lets the area cover the rectangle at every offset between the two, in local units, for something that moves
    /// to and fro faster than a finger follows it.
    void Sweep(Vector2 from, Vector2 to);

private:
    void OnAttached() override;
    void Fit();

    float leastSide;
    Vector2 sweepFrom{0};
    Vector2 sweepTo{0};
};

} // namespace Com::Brenmoor::Talvane::Kit
