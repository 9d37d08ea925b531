#pragma once

// Items, costs and statistics, and the signs of who somebody is, for either surface. Those without arguments can be
// copied: `Template(view.tileTemplate, ItemTile)`.

#include "ui/items/CorporationIconName.h"
#include "ui/items/InventoryAnimatedRow.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemInfoButton.h"
#include "ui/items/SelfRankDisplay.h"
#include "ui/items/ShipIcon.h"
#include "ui/items/StatsList.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/items/UITemplateListInventory.h"
#include "ui/kit/Node.h"
#include "ui/text/UsernameDisplay.h"

namespace Com::Brenmoor::Talvane::Kit {

using ItemStyle = ListItemDisplay::DisplayStyle;

// Each of these is an `ItemDisplay`. A tile is 96 pixels unless it is given a size.

/// The icon on its frame, with the amount along the bottom edge.
Node ItemTile();
Node HexItemTile();
/// A bare icon of 40 pixels, as beside a price.
Node ItemIcon();
/// A tile over the item's name.
Node NamedItemTile();
/// A card with the tile, the name over quality and type, and the amount at its end.
Node ItemRow();
/// Makes a tap on one of them open the item's popup: `WithItemInfo(ItemTile())`.
Node WithItemInfo(Node display, bool showInteraction = true);

/// A `SubsystemDisplay`.
Node SubsystemTile();

/// A `TinyItemDisplay`.
Node ItemLine(ItemStyle style);
/// The same with what the station owns against what is needed.
Node CostLine();
/// A `LargeItemDisplay`.
Node ItemColumn(ItemStyle style);

/// An `InventoryList` of item lines, as high as they are.
Node ItemLines(ItemStyle style);
Node CostList();
/// The tiles of that list, in as many columns as fit.
Node InventoryTiles(UITemplateListInventory& list);
/// The template of that list alone, for a row, column or grid of the caller's.
Node InventoryTemplate(UITemplateListInventory& list, Node (*describe)() = ItemTile);
/// An `InventoryAnimatedRow`.
Node RevealedItems();

/// A `StatsList`.
Node StatLines();

/// The sign of strength before the label that gives it.
Node Strength(Node label);

/// A `ShipIcon`, 96 pixels unless it is given a size.
Node ShipPicture();
/// A `CorporationFactionIcon`, 96 pixels unless it is given a size.
Node Emblem();
/// An `AllianceNameDisplay`.
Node CorporationName(TextRole role = TextRole::Value);
/// A `CorporationIconName`.
Node EmblemAndName();
/// A `UsernameDisplay`.
Node PlayerName(TextRole role = TextRole::Value);
/// A `SelfRankDisplay`, on a panel of its own.
Node RankBadge();

} // namespace Com::Brenmoor::Talvane::Kit
