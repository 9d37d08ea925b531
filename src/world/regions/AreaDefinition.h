#pragma once

#include "base/Vectors.h"
#include "model/regions/SectorType.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// An asteroid field, a debris field or a nebula of a region: a polygon cut into triangles, in region units.
struct AreaDefinition {
    struct Triangle {
        Triangle(Vector2 a, Vector2 b, Vector2 c);

        /// Works for either winding. The edges and the corners are outside.
        bool Contains(Vector2 point) const;

        Vector2 a;
        Vector2 b;
        Vector2 c;
        /// The signed area: negative when the corners run clockwise.
        float A;
        float Sign;
        float Area;
    };

    AreaDefinition(std::vector<Triangle> triangles, SectorType type);

    bool IsInside(Vector2 position) const;
    std::string ToString() const;

    /// Smallest first.
    std::vector<Triangle> Triangles;
    SectorType Type;
    float TotalArea = 0.0F;

    /// The area's name in the data set, such as "War_AsteroidField_001".
    std::string Name;
    /// The polygon's corners in clockwise order, for drawing its rim.
    std::vector<Vector2> Outline;
};

} // namespace Com::Brenmoor::Talvane
