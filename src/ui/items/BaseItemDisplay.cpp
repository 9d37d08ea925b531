/*
 * Draws the parts common to item tiles: it picks the icon's material, resets the frame and works
 * out which ship class badge belongs to an item. The class comes from the id for subsystems and
 * from the codex for riggings and power cells. Only `icon` must be set; the other pictures are
 * tested before use.
 */
#include "ui/items/BaseItemDisplay.h"

#include "engine/render/Material.h"
#include "model/codex/CodexDefinition.h"
#include "runtime/StrippingLogger.h"
#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane {

namespace {

const StrippingLogger log = StrippingLogger::Create<BaseItemDisplay>();

/// Always drawn as a blueprint.
constexpr std::string_view ResearchCouponSprite = "rcoup";
/// A battleship's subsystem, although its id begins like a titan's.
constexpr std::string_view TurkeySubsystemId = "subturkeyi";

// Goes by the first four characters, so an id starting with "subd" gives Destroyer. The exception
// has to be tested before the table, because "subturkeyi" also matches "subt" and would come out
// as Titan. An id without a known prefix gives no class.
std::optional<ShipCategory> SubsystemCategoryOf(std::string_view id) {
    static constexpr std::array<std::pair<std::string_view, ShipCategory>, 4> Prefixes{{
        {"subc", ShipCategory::Corvette},
        {"subd", ShipCategory::Destroyer},
        {"subb", ShipCategory::Battleship},
        {"subt", ShipCategory::Titan},
    }};
    if (id == TurkeySubsystemId) {
        return ShipCategory::Battleship;
    }
    for (const auto& [prefix, category] : Prefixes) {
        if (id.starts_with(prefix)) {
            return category;
        }
    }
    return std::nullopt;
}

// Item types not handled here have no class. A missing rigging definition is logged and then ends
// the same way, so the tile merely goes without a badge.
std::optional<ShipCategory> CategoryOf(const ItemDefinition& item) {
    if (item.type == ItemType::Subsystem) {
        return SubsystemCategoryOf(item._id);
    }
    if (item.type == ItemType::Rigging || item.type == ItemType::PowerCell) {
        if (const Shared<RiggingDefinition> rigging = CodexDefinition::GetRigging(item._id)) {
            return rigging->category;
        }
        log.Warn("No rigging definition for " + item._id);
    }
    return std::nullopt;
}

} // namespace

const MaterialPtr& BaseItemDisplay::DefaultSpriteMaterial() {
    return Material::Default();
}

const MaterialPtr& BaseItemDisplay::ResearchSpriteMaterial() {
    // Created on first use and shared from then on, so a change to this material shows on all
    // pictures that use it.
    static const MaterialPtr material = std::make_shared<Material>("Blueprint");
    return material;
}

// The icon is hidden but keeps its sprite and material. The frame's visibility is left alone,
// which lets `ItemDisplay` decide afterwards whether an empty frame is seen.
void BaseItemDisplay::Clear() {
    icon->SetVisible(false);
    if (frame) {
        SpriteExtensions::SetQualityFrame(frame, ItemQuality::Normal, useNewFrame);
    }
    ClearTypeIcon();
}

void BaseItemDisplay::SetItemSprite(const std::string& itemSprite, bool useResearchMaterial) {
    // A reused tile must not pass off its previous icon as that of an item without art.
    icon->SetVisible(SpriteExtensions::SetItemSprite(icon, itemSprite));
    const bool isBlueprint = useResearchMaterial || itemSprite == ResearchCouponSprite;
    // Set on each call, in both cases, because a reused tile may still carry the blueprint
    // material of its last item.
    icon->SetMaterial(isBlueprint ? ResearchSpriteMaterial() : DefaultSpriteMaterial());
}

void BaseItemDisplay::UpdateShipIconOverlay(const ItemDefinition* item) {
    if (const std::optional<ShipCategory> category = item ? CategoryOf(*item) : std::nullopt) {
        SetTypeIcon(*category);
    } else {
        ClearTypeIcon();
    }
}

void BaseItemDisplay::SetTypeIcon(ShipCategory category) {
    if (shipTypeIcon) {
        shipTypeIcon->SetVisible(SpriteExtensions::SetShipCategoryIcon(shipTypeIcon, category));
    }
    if (shipTypePlate) {
        shipTypePlate->SetVisible(true);
    }
}

void BaseItemDisplay::ClearTypeIcon() {
    for (const Ref<Picture>& piece : {shipTypeIcon, shipTypePlate}) {
        if (piece) {
            piece->SetVisible(false);
        }
    }
}

} // namespace Com::Brenmoor::Talvane
