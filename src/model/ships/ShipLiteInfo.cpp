/*
 * Decodes a two-place message list into a hull and a strength, and looks the hull up in the codex
 * on each request.
 */
#include "model/ships/ShipLiteInfo.h"

#include "base/Format.h"
#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageList.h"

namespace Com::Brenmoor::Talvane {

ShipLiteInfo ShipLiteInfo::Read(const MessageList& list) {
    // Position alone tells the fields apart: hull first, then strength.
    return {
        .hull = list.Required<ShipHull>(0),
        .strength = list.Required<int>(1),
    };
}

Shared<ShipDefinition> ShipLiteInfo::Definition() const {
    return CodexDefinition::GetShipDefinition(hull);
}

std::string ShipLiteInfo::ToString() const {
    return Format("[ShipInfo hull:\"{0}\" strength:{1}]", hull, strength);
}

} // namespace Com::Brenmoor::Talvane
