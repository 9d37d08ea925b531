#pragma once

namespace Com::Brenmoor {

/// The interface is measured in canvas pixels. This many span the height of the screen, whatever its real size.
inline constexpr float CanvasHeight = 1024;
/// The UI camera sees ten world units from top to bottom.
inline constexpr float WorldUnitsPerCanvasPixel = 10 / CanvasHeight;

} // namespace Com::Brenmoor
