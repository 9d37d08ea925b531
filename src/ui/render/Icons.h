#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The icons of the interface: white, so that they can be tinted, and one unit wide. Each is a row of
/// `assets/art/IconSprites.txt`.
class Icons {
public:
    /// An unknown name gives none, and a warning the first time.
    static SpritePtr Get(std::string_view name);
};

} // namespace Com::Brenmoor::Talvane
