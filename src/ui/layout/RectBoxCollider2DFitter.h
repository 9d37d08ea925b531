#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Keeps the box collider of its object, which it adds if there is none, the size of the object's rectangle.
class RectBoxCollider2DFitter : public Component {
public:
    /// Opposite paddings add up and widen the collider evenly; they do not shift it.
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    void AlignContent();

protected:
    void OnEnable() override;
    void OnMessage(std::string_view message) override;
};

} // namespace Com::Brenmoor::Talvane
