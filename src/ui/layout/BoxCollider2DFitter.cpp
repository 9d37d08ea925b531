/*
 * Measures what an object shows, widens that by the margins and writes the result to the collider
 * in local units.
 */
#include "ui/layout/BoxCollider2DFitter.h"

#include "engine/physics/Collider2D.h"
#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane {

void BoxCollider2DFitter::Align() {
    using namespace TransformExtensions;
    const Rect shown = GetBounds(Object(), includeChildren).Flat();
    // Stored before the margins are added: content 4 wide with an offsetMinX of 1 gives an area 5
    // wide, while Width stays 4.
    contentSize = shown.Size();
    const Rect area{shown.min - Vector2(offsetMinX, offsetMinY), shown.max + Vector2(offsetMaxX, offsetMaxY)};
    Adjust(ToLocalUnits(Object(), area.Size()), ToLocalUnits(Object(), area.Center()));
}

void BoxCollider2DFitter::Adjust(Vector2 size, Vector2 offset) {
    auto& collider = Object().GetOrAdd<BoxCollider2D>();
    collider.size = size;
    collider.offset = offset;
}

} // namespace Com::Brenmoor::Talvane
