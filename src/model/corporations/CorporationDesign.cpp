/*
 * Converts a corporation's emblem and colours to and from the positional lists that messages
 * carry, and colours to and from packed integers. The fields have no names in those lists, so each
 * Read and its ToMessage must keep the same order.
 */
#include "model/corporations/CorporationDesign.h"

#include "base/Numbers.h"
#include "net/messaging/MessageList.h"

#include <cmath>

namespace Com::Brenmoor::Talvane {

CorporationDesign::DesignSettings CorporationDesign::DesignSettings::Read(const MessageList& list) {
    return {
        .id = list.Required<int>(0),
        .color = list.Required<int>(1),
        .a = list.Required<float>(2),
        .x = list.Required<float>(3),
        .y = list.Required<float>(4),
        .r = list.Required<float>(5),
        .s = list.Required<float>(6),
    };
}

MessageList CorporationDesign::DesignSettings::ToMessage() const {
    return {id, color, a, x, y, r, s};
}

CorporationDesign CorporationDesign::Read(const MessageList& list) {
    return {
        .primaryColor = list.Required<int>(0),
        .secondaryColor = list.Required<int>(1),
        .primaryDesign = list.Required<DesignSettings>(2),
        .secondaryDesign = list.Required<DesignSettings>(3),
        .containerDesign = list.Required<DesignSettings>(4),
    };
}

MessageList CorporationDesign::ToMessage() const {
    return {primaryColor, secondaryColor, primaryDesign.ToMessage(), secondaryDesign.ToMessage(),
            containerDesign.ToMessage()};
}

Color CorporationDesign::IntToColor(int packed) {
    return Color::FromRgb(static_cast<std::uint32_t>(packed));
}

int CorporationDesign::ColorToInt(const Color& color) {
    // Saturating keeps a channel above 1 from spilling into its neighbour's bits. A colour of (1,
    // 0.5, 0) gives 255, 128 and 0, which pack to 0xFF8000.
    const auto byte = [](float channel) { return SaturatingCast<std::uint8_t>(std::nearbyint(channel * 255.0F)); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

} // namespace Com::Brenmoor::Talvane
