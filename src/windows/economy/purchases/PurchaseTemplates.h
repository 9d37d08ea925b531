#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {

void RegisterPurchaseWindows();

/// A `StorePromoItemPanel`: the promoted pack as a bar across the room it is given.
Kit::Node PromotionBar();

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
