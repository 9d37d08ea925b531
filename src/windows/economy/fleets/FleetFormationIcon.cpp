/*
 * Places and colours the markers of a formation, reads their positions back and reports a click.
 */
#include "windows/economy/fleets/FleetFormationIcon.h"

#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {

// {3, 4} becomes {0.6, 0.8} and then, times Radius, {0.27, 0.36}. The depth is kept, and an index
// without a marker throws.
void FleetFormationIcon::Set(std::size_t index, ShipCategory category, Vector2 position, bool isEmpty) {
    Picture& marker = *icons.at(index);
    marker.Object().SetLocalPosition({Normalized(position) * Radius, marker.Object().LocalPosition().z});
    marker.SetColor(isEmpty ? Color{0.5F, 0.5F, 0.5F, 0.5F} : Color::White());
    SpriteExtensions::SetShipCategoryIcon(marker, category);
}

// The positions are already scaled by Radius. Passing them to Set again changes nothing, as their
// direction is the same.
std::vector<Vector2> FleetFormationIcon::Formation() const {
    std::vector<Vector2> offsets;
    for (const Ref<Picture>& marker : icons) {
        offsets.emplace_back(marker->Object().LocalPosition());
    }
    return offsets;
}

// The icon passes itself along, so one listener can serve several icons.
void FleetFormationIcon::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, [this] { OnSelect(*this); });
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
