#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Shares the game's invitation and a picture through the platform's share sheet.
class GenericShare {
public:
    /// Without a picture the game's own is fetched, for 30 seconds at most. `onComplete` runs in every case; a failure
    /// is only logged. What is shared is always the build's invitation: `text`, the caller's own, goes unused.
    static void Share(std::string_view text, std::optional<Bitmap> picture = std::nullopt,
                      std::function<void()> onComplete = {});
    /// The routine that Share starts, at the end of the frame.
    static Routine DownloadAndShare(std::string text, std::optional<Bitmap> picture, std::function<void()> onComplete);
};

} // namespace Com::Brenmoor::Talvane
