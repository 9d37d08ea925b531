#pragma once

#include "ui/items/ItemDisplay.h"
#include "ui/lists/TemplateScrollArea.h"

namespace Com::Brenmoor::Talvane::Windows::Items {

/// A scrolling grid of item tiles, copied from one template: the inventory's, and any other window's that lists items.
class ItemScrollArea : public TemplateScrollArea<ItemDisplay> {};

} // namespace Com::Brenmoor::Talvane::Windows::Items
