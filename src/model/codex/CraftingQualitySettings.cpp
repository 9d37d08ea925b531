/*
 * Reads the crafting multipliers of each quality. Within one entry the numbers are known by
 * position: time first, then cost.
 */
#include "model/codex/CraftingQualitySettings.h"

#include "model/PairList.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

QualityCost QualityCost::Read(const MessageList& list) {
    return {.timeMulti = list.Required<int>(0), .costMulti = list.Required<int>(1)};
}

CraftingQualitySettings CraftingQualitySettings::Read(const MessageList& list) {
    return {ReadPairs<ItemQuality, QualityCost>(list)};
}

} // namespace Com::Brenmoor::Talvane
