/*
 * Computes the corners of each solid and hands them to the builder, either as a stack of rings to
 * be joined or as single faces. All rings of one stack have the same number of corners in the same
 * order, so that they can be paired up. Corners run counter-clockwise as seen from outside, and
 * those of a ring as seen from the end towards which the stack grows; a change to a profile has to
 * keep this. Box is a Plate with a ready outline, and Ball and Rock both reshape the same unit
 * sphere.
 */
#include "views/models/Shapes.h"

#include <algorithm>
#include <array>

namespace Com::Brenmoor::Talvane::Models::Shapes {

namespace {

using Polygon = ModelBuilder::Polygon;

// Two rounds make 20 * 4 * 4 = 320 faces.
constexpr int CoarseRefinements = 2;

Vector2 Heading(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

// Starts half a step round, so that a flat side and not a corner faces along x: four sides put the
// corners at 45, 135, 225 and 315 degrees. The radius reaches to the corners.
Polygon Circle(float radius, float z, int sides) {
    Polygon circle;
    for (int side = 0; side < sides; ++side) {
        circle.emplace_back(Heading(Ratio(360 * side + 180, sides)) * radius, z);
    }
    return circle;
}

Polygon AtHeight(const std::vector<Vector2>& outline, float z) {
    Polygon ring;
    for (const Vector2& corner : outline) {
        ring.emplace_back(corner, z);
    }
    return ring;
}

/// Negative for an outline that runs clockwise.
float SignedArea(const std::vector<Vector2>& outline) {
    float twice = 0;
    // Starts from the last corner to include the closing edge. An empty outline makes at() throw.
    for (Vector2 previous = outline.at(outline.size() - 1); const Vector2& corner : outline) {
        twice += previous.x * corner.y - previous.y * corner.x;
        previous = corner;
    }
    return twice / 2;
}

/// Draws each corner towards the middle. Unlike a true inset, this cannot fold a sharp tip over.
std::vector<Vector2> Shrunk(std::vector<Vector2> outline, float distance) {
    Rect box{outline.front(), outline.front()};
    Vector2 middle(0);
    for (const Vector2& corner : outline) {
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        middle += corner / static_cast<float>(outline.size());
    }
    // Each axis has its own factor, with a floor that keeps thin shapes from collapsing. For a 10
    // by 2 outline and a distance of 0.5 they are 0.9 and, instead of 0.5, 0.55.
    const Vector2 factor = glm::max(1.0F - 2 * distance / box.Size(), 0.55F);
    for (Vector2& corner : outline) {
        corner = middle + (corner - middle) * factor;
    }
    return outline;
}

/// The triangles of a refined icosahedron on the unit sphere.
std::vector<Polygon> Sphere(int refinements) {
    // Ten corners alternate between z = 1/√5 and -1/√5. With a radius of 2/√5 they lie on the unit
    // sphere, since 4/5 + 1/5 = 1; the two poles complete the twelve.
    const Polygon belt = Circle(2 / std::sqrt(5.0F), 0, 10);
    const auto corner = [&belt](std::size_t index) {
        return belt[index % belt.size()] + Vector3(0, 0, (index % 2 == 0 ? 1.0F : -1.0F) / std::sqrt(5.0F));
    };
    std::vector<Polygon> triangles;
    // Each pass adds a fifth of the solid: an upper cap triangle, two of the belt and a lower cap
    // triangle.
    for (std::size_t index = 0; index < belt.size(); index += 2) {
        triangles.push_back({corner(index), corner(index + 2), {0, 0, 1}});
        triangles.push_back({corner(index), corner(index + 1), corner(index + 2)});
        triangles.push_back({corner(index + 1), corner(index + 3), corner(index + 2)});
        triangles.push_back({corner(index + 3), corner(index + 1), {0, 0, -1}});
    }
    for (int round = 0; round < refinements; ++round) {
        // The exchange empties the list while its old content is being walked, so the quarters can
        // be added to it. Neighbours get the same point for the middle of a shared edge, which
        // keeps the surface closed.
        for (const Polygon& whole : std::exchange(triangles, {})) {
            const Polygon middle{Normalized(whole[0] + whole[1]), Normalized(whole[1] + whole[2]),
                                 Normalized(whole[2] + whole[0])};
            triangles.insert(triangles.end(), {{whole[0], middle[0], middle[2]},
                                               {whole[1], middle[1], middle[0]},
                                               {whole[2], middle[2], middle[1]},
                                               middle});
        }
    }
    return triangles;
}

/// A unit ball with flat chips knocked off it and craters sunk into it.
class RockForm {
public:
    explicit RockForm(Random& dice) {
        for (Scar& chip : chips) {
            chip = {dice.OnUnitSphere(), dice.Range(0.7F, 0.95F)};
        }
        for (Scar& crater : craters) {
            crater = {dice.OnUnitSphere(), dice.Range(0.16F, 0.4F)};
        }
    }

    // Expects a unit direction. A chip is a plane at `size` from the centre, met at size / cosine:
    // for 0.8 that is 0.92 at 30 degrees, but 1.6 at 60, where the limit of 1.15 holds. The floor
    // of 0.01 puts planes that face away out of reach. At least 0.7 - 0.16 = 0.54 remains, so no
    // corner passes the centre.
    float Reach(Vector3 direction) const {
        float distance = 1.15F;
        for (const Scar& chip : chips) {
            distance = std::min(distance, chip.size / std::max(glm::dot(direction, chip.direction), 0.01F));
        }
        return distance - CraterDepth(direction);
    }

    // The floor is flat out to half the crater's size and then rises smoothly to the rim: a size
    // of 0.3 is 0.12 deep up to 0.15 from its middle. Overlapping craters take the deeper value
    // instead of adding up.
    float CraterDepth(Vector3 direction) const {
        float depth = 0;
        for (const Scar& crater : craters) {
            const float offCentre = glm::distance(direction, crater.direction) / crater.size;
            depth = std::max(depth, SmoothStep(crater.size * 0.4F, 0, InverseLerp(0.5F, 1, offCentre)));
        }
        return depth;
    }

private:
    struct Scar {
        Vector3 direction;
        float size;
    };

    std::array<Scar, 16> chips;
    std::array<Scar, 20> craters;
};

} // namespace

void Hull(ModelBuilder& model, const Surface& surface, const std::vector<Section>& sections) {
    static const std::array<Vector2, 8> profile{
        {{0.6F, -1}, {1, -0.25F}, {0.92F, 0.4F}, {0.5F, 1}, {-0.5F, 1}, {-0.92F, 0.4F}, {-1, -0.25F}, {-0.6F, -1}}};
    std::vector<Polygon> rings;
    for (const Section& section : sections) {
        Polygon& ring = rings.emplace_back();
        for (const Vector2& corner : profile) {
            ring.emplace_back(section.x, section.y + corner.x * section.halfWidth,
                              section.z + corner.y * section.halfHeight);
        }
    }
    model.Loft(rings, surface);
}

void Plate(ModelBuilder& model, const Surface& surface, std::vector<Vector2> outline, float bottom, float top) {
    // Either direction is accepted, but the faces need a counter-clockwise one, and the square
    // root below needs a positive area.
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(outline);
    }
    // Limited by thickness and by extent: a 4 by 1 slab of thickness 1 gets min(0.6, 0.3) = 0.3.
    const float bevel = std::min((top - bottom) * 0.6F, std::sqrt(SignedArea(outline)) * 0.15F);
    model.Loft(
        {AtHeight(outline, bottom), AtHeight(outline, top - bevel), AtHeight(Shrunk(outline, bevel * 1.3F), top)},
        surface);
}

void Box(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector3 size) {
    const Vector3 half = size / 2.0F;
    // A 4 by 2 box has halves of 2 and 1, so 0.3 is cut off along both sides of each corner.
    const Vector2 cut = Vector2(half) - std::min(half.x, half.y) * 0.3F;
    model.At(centre, 0, 1, [&] {
        Plate(model, surface,
              {{half.x, cut.y},
               {cut.x, half.y},
               {-cut.x, half.y},
               {-half.x, cut.y},
               {-half.x, -cut.y},
               {-cut.x, -half.y},
               {cut.x, -half.y},
               {half.x, -cut.y}},
              -half.z, half.z);
    });
}

void Block(ModelBuilder& model, const Surface& surface, Vector3 foot, Vector3 size) {
    const auto ring = [&foot](Vector2 half, float z) {
        return Polygon{foot + Vector3(half.x, half.y, z), foot + Vector3(-half.x, half.y, z),
                       foot + Vector3(-half.x, -half.y, z), foot + Vector3(half.x, -half.y, z)};
    };
    const Vector2 half = Vector2(size) / 2.0F;
    // Taking the smallest measure keeps a low block from becoming a pyramid: 2 by 2 by 0.4 narrows
    // by only 0.14 on each side.
    const Polygon roof = ring(half - std::min({half.x, half.y, size.z}) * 0.35F, size.z);
    model.Skin(ring(half, 0), roof, surface);
    model.Face(roof, surface);
}

void Lathe(ModelBuilder& model, const Surface& surface, const std::vector<Vector2>& profile, int sides) {
    for (std::size_t index = 1; index < profile.size(); ++index) {
        const Vector2 lower = profile[index - 1];
        const Vector2 upper = profile[index];
        // A step inwards to the axis at the same height is a lid, made as one face instead of a
        // ring of slivers. The profile (2,0), (2,1), (0,1) gives a wall and its lid.
        if (upper.x == 0 && upper.y == lower.y) {
            model.Face(Circle(lower.x, lower.y, sides), surface);
        } else {
            model.Skin(Circle(lower.x, lower.y, sides), Circle(upper.x, upper.y, sides), surface);
        }
    }
}

void Tube(ModelBuilder& model, const Surface& surface, const std::vector<Joint>& path, int sides) {
    // Within about 26 degrees of z, the z axis would be too close to the path for a steady cross
    // product. The choice is made once for the whole tube, so that the rings do not twist against
    // each other.
    const bool upright = std::abs(Normalized(path.at(1).position - path.front().position).z) > 0.9F;
    const Vector3 reference = upright ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
    std::vector<Polygon> rings;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // Runs from the joint before to the joint after, so the ring at a bend lies between both
        // directions; at the ends the joint itself stands in for the missing one.
        const Vector3 onward = path[std::min(index + 1, path.size() - 1)].position - path[index - (index > 0)].position;
        const Vector3 across = Normalized(glm::cross(reference, onward));
        const Vector3 above = Normalized(glm::cross(onward, across));
        Polygon& ring = rings.emplace_back(Circle(path[index].radius, 0, sides));
        for (Vector3& corner : ring) {
            corner = path[index].position + across * corner.x + above * corner.y;
        }
    }
    model.Loft(rings, surface);
}

void Arc(ModelBuilder& model, const Surface& surface, float radius, Vector2 section, float from, float to) {
    constexpr float DegreesPerStep = 12;
    const Vector2 half = section / 2.0F;
    const Vector2 cut = half - std::min(half.x, half.y) * 0.55F;
    const std::array<Vector2, 6> profile{
        {{-half.x, -half.y}, {-half.x, cut.y}, {-cut.x, half.y}, {cut.x, half.y}, {half.x, cut.y}, {half.x, -half.y}}};
    // From 0 to 90 takes 8 steps of 11.25 degrees. At least one step is needed, as the ratio below
    // divides by it.
    const int steps = std::max(CeilToInt((to - from) / DegreesPerStep), 1);
    std::vector<Polygon> rings;
    // One ring more than there are steps; in a full circle the last falls on the first and closes
    // it.
    for (int step = 0; step <= steps; ++step) {
        const Vector2 outward = Heading(Lerp(from, to, Ratio(step, steps)));
        Polygon& ring = rings.emplace_back();
        for (const Vector2& corner : profile) {
            ring.emplace_back(outward * (radius + corner.x), corner.y);
        }
    }
    model.Loft(rings, surface);
}

void Ball(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector3 radii, int refinements) {
    for (Polygon& triangle : Sphere(refinements)) {
        for (Vector3& corner : triangle) {
            corner = centre + corner * radii;
        }
        model.Face(std::move(triangle), surface);
    }
}

void Rock(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector3 radii, int refinements) {
    // Drawn once for both levels of detail, so that they show the same rock.
    const RockForm form(model.Dice());
    const auto addFaces = [&](int level) {
        for (Polygon& triangle : Sphere(level)) {
            // Has to be measured before the corners move, while they still are directions. A
            // crater 0.12 deep darkens its floor to 1.05 - 0.36 = 0.69.
            const float dust = form.CraterDepth(Normalized(triangle[0] + triangle[1] + triangle[2]));
            for (Vector3& corner : triangle) {
                corner = centre + corner * form.Reach(corner) * radii;
            }
            model.Face(std::move(triangle), surface.Shaded(std::max(1.05F - dust * 3, 0.55F)));
        }
    };
    // A rock this simple has no coarser version, so the same faces serve at any distance.
    if (refinements <= CoarseRefinements) {
        addFaces(refinements);
        return;
    }
    model.Fine([&] { addFaces(refinements); });
    model.Coarse([&] { addFaces(CoarseRefinements); });
}

} // namespace Com::Brenmoor::Talvane::Models::Shapes
