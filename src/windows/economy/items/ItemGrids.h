#pragma once

// The shared lists of items, for the templates of any window.

#include "ui/kit/Items.h"

namespace Com::Brenmoor::Talvane {
class MixedInventoryList;
class RewardsListDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Kit {

/// A tappable tile of an item, with its amount.
Node TappableItemTile();

/// A `MixedInventoryList` of tiles so many to a row, 1.1 world units apart. It is as large as its tiles, from its top
/// left corner.
Node MixedItems(Ref<MixedInventoryList>& field, int rows, Node (*itemCell)() = TappableItemTile,
                Node (*subsystemCell)() = SubsystemTile);

/// A `RewardsListDisplay`: the certain contents of a crate, and the possible ones under a header of their own.
Node CrateContents(Ref<RewardsListDisplay>& field);

} // namespace Com::Brenmoor::Talvane::Kit
