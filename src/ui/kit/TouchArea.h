#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Kit {

/// Makes an object's rectangle take taps. A rectangle smaller than a finger reaches a little beyond its edges.
class TouchArea final : public Component {
public:
    explicit TouchArea(float leastSide) : leastSide(leastSide) {}

private:
    void OnAttached() override;
    void Fit();

    float leastSide;
};

} // namespace Com::Brenmoor::Talvane::Kit
