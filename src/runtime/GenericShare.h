#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <optional>

namespace Com::Brenmoor::Talvane {

/// Shares the game's invitation and a picture through the platform's share sheet.
class GenericShare {
public:
    /// Without a picture the game's own is fetched, for 30 seconds at most. `onComplete` runs in every case; a failure
    /// is only logged.
    static void Share(std::optional<Bitmap> picture = std::nullopt, std::function<void()> onComplete = {});
};

} // namespace Com::Brenmoor::Talvane
