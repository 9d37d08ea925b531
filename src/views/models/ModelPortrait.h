#pragma once

#include "engine/render/Bitmap.h"
#include "views/models/Model.h"

namespace Com::Brenmoor::Talvane::Models {

/// Paints a model for the interface: in blue, from above and ahead, filling a square on a clear ground. It works in
/// main memory, because sprites are painted while the graphics context is in the middle of a frame.
Bitmap PaintPortrait(const Model& model, int side);

} // namespace Com::Brenmoor::Talvane::Models
