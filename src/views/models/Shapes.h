#pragma once

#include "views/models/ModelBuilder.h"

/// The solids that models are made of. Sizes are whole sizes unless they are called radii or halves.
namespace Com::Brenmoor::Talvane::Models::Shapes {

/// A cut through a hull.
struct Section {
    float x;
    float halfWidth;
    float halfHeight;
    float y = 0;
    float z = 0;
};

/// A point of a path, with the thickness there.
struct Joint {
    Vector3 position;
    float radius;
};

/// A body with a flat deck and sloping shoulders, through sections that run from stern to bow.
void Hull(ModelBuilder& model, const Surface& surface, const std::vector<Section>& sections);
/// A slab with a bevelled top edge over a convex outline: a wing, or a layer of armour.
void Plate(ModelBuilder& model, const Surface& surface, std::vector<Vector2> outline, float bottom, float top);
/// A block with cut corners and a bevelled top edge.
void Box(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector3 size);
/// A plain block that narrows towards the top and has no underside, for small things that stand on a deck.
void Block(ModelBuilder& model, const Surface& surface, Vector3 foot, Vector3 size);
/// A profile of (radius, z) turned about z. It runs upwards along the outside; the ends are left open.
void Lathe(ModelBuilder& model, const Surface& surface, const std::vector<Vector2>& profile, int sides = 12);
/// A pipe, strut or horn along a path.
void Tube(ModelBuilder& model, const Surface& surface, const std::vector<Joint>& path, int sides = 6);
/// A ring about z, or the part of one between two angles in degrees. `section` is its width and height.
void Arc(ModelBuilder& model, const Surface& surface, float radius, Vector2 section, float from = 0, float to = 360);
/// Each of the `refinements` quadruples its 20 faces.
void Ball(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector3 radii, int refinements = 1);
/// A ball that has been chipped and cratered at random.
void Rock(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector3 radii, int refinements = 2);

} // namespace Com::Brenmoor::Talvane::Models::Shapes
