#pragma once

#include "base/Vectors.h"

#include <limits>

namespace Com::Brenmoor {

enum class Axis { Horizontal, Vertical };

/// The component of a vector along an axis.
inline float& Along(Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(const Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Room kept free inside the edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float room) { return {room, room, room, room}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    constexpr float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    constexpr float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    bool operator==(const Insets&) const = default;
};

/// The lengths that something can do with along one axis.
struct SizeRange {
    float min = 0;
    float preferred = 0;
    float max = std::numeric_limits<float>::infinity();
    /// Its weight when room beyond the preferred lengths is shared out.
    float flexible = 0;
};

/// What fills a rectangle and so knows how large it should be: a label, or a group of children. Widths are settled
/// before heights are asked for, so a height may depend on the rectangle's width.
class LayoutContent {
public:
    virtual SizeRange Measure(Axis axis) const = 0;

    virtual bool ArrangesChildren() const { return false; }
    /// Places the children once the rectangle has its length along `axis`.
    virtual void Arrange(Axis) {}

protected:
    ~LayoutContent() = default;
};

} // namespace Com::Brenmoor
