#pragma once

#include "model/codex/ShipCategory.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {

struct ItemDefinition;

/// What the tiles of items and subsystems share: an icon on a frame in the colour of its quality, and the badge of the
/// ship class that it fits.
class BaseItemDisplay : public Component {
public:
    Ref<Picture> icon;
    // The frame and the badge are optional.
    Ref<Picture> frame;
    Ref<Picture> shipTypeIcon;
    /// Behind the badge, to set it off from the icon.
    Ref<Picture> shipTypePlate;
    /// Hexagonal frames instead of square ones.
    bool useNewFrame = false;

    static const std::shared_ptr<Material>& DefaultSpriteMaterial();
    /// Draws an icon as its blueprint.
    static const std::shared_ptr<Material>& ResearchSpriteMaterial();

    /// Leaves an empty frame.
    void Clear();
    void SetItemSprite(const std::string& itemSprite, bool useResearchMaterial = false);
    /// Shows the badge of the class that the item is made for, if there is an item and it has one.
    void UpdateShipIconOverlay(const ItemDefinition* item);
    void SetTypeIcon(ShipCategory category);
    void ClearTypeIcon();
};

} // namespace Com::Brenmoor::Talvane
