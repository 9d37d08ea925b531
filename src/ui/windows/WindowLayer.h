#pragma once

#include "base/EnumNames.h"

namespace Com::Brenmoor::Talvane {

/// From the bottom of the stack to its top.
NAMED_ENUM(WindowLayer, std::uint8_t, Back, Middle, Front, Overlay);

/// The world z of the windows of a layer. Each has seven units in front of that to itself.
constexpr float DepthOf(WindowLayer layer) {
    return -7.0F * static_cast<float>(layer);
}

} // namespace Com::Brenmoor::Talvane
