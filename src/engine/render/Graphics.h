#pragma once

#include "engine/render/Bitmap.h"

namespace Com::Brenmoor {

struct DrawList;

/// Turns the scene into a picture, in two steps. Batching sorts what the cameras see into a draw list and needs no
/// graphics context; rasterising draws that list, anti-aliased, into a buffer of our own.
class Graphics {
public:
    static constexpr int DefaultSamples = 4;

    static void Batch();
    /// What the last `Batch` made.
    static const DrawList& Batched();

    static void Rasterise();
    /// Shows the rasterised picture in the window.
    static void Present();
    /// Waits until the picture is complete.
    static void Finish();

    /// The scene as it is now: batches, rasterises and reads the picture back.
    static Bitmap Capture();
    /// A rectangle of that picture, in pixels from the bottom left. Throws unless it lies within the screen.
    static Bitmap Capture(int x, int y, int width, int height);

    /// The samples a pixel; 1 turns anti-aliasing off.
    static void SetSamples(int samples);

    /// How many of their largest mip levels the reducible textures skip.
    static int TextureMipLimit();
    static void SetTextureMipLimit(int levels);

    /// Lets go of the last frame and of everything kept in the graphics context, which is about to be closed.
    static void Release();
};

} // namespace Com::Brenmoor
