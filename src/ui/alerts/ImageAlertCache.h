#pragma once

#include "engine/render/Texture.h"
#include <string>

namespace Com::Brenmoor::Talvane {

/// Downloads pictures into the file cache, one at a time and a second or more apart, so that a long list of them does
/// not flood the network at start. A failed download is not tried again unless it is asked for again.
class ImageAlertCache {
public:
    /// Queues a picture that is neither queued nor cached.
    static void PreFetch(const std::string& uri);
    /// Drops the queue, so that the next run starts with its own first pause. What is cached stays.
    static void Forget();
    static bool IsLoaded(const std::string& uri);
    /// A new texture each time; none while the picture is queued, missing or unreadable.
    static TexturePtr Load(const std::string& uri);
    static std::optional<Bitmap> LoadBitmap(const std::string& uri);
};

} // namespace Com::Brenmoor::Talvane
