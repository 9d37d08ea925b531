#pragma once

#include "base/OrderedMap.h"
#include "model/codex/ItemQuality.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// How much longer and dearer crafting is in one quality.
struct QualityCost {
    int timeMulti = 1;
    int costMulti = 1;

    static QualityCost Read(const MessageList& list);
};

/// The crafting multipliers of each quality that can be crafted.
struct CraftingQualitySettings : OrderedMap<ItemQuality, QualityCost> {
    static CraftingQualitySettings Read(const MessageList& list);
};

} // namespace Com::Brenmoor::Talvane
