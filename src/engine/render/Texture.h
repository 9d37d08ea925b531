#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace Com::Brenmoor {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Makes a picture whose size was announced beforehand. It runs at most once, when the pixels are first needed.
using Painter = std::function<Bitmap()>;

struct TextureOptions {
    /// Whether coordinates outside [0, 1] wrap around; otherwise the edge continues.
    bool repeat = false;
    /// How many halved copies are kept for drawing the texture small.
    int mipLevels = 0;
    /// Whether the global mip limit applies. Interface art stays sharp whatever the quality setting.
    bool reducible = false;
};

/// A picture that shaders can read; (0, 0) is its bottom left corner and (1, 1) its top right.
/// It is a list of patches, each painted and uploaded only when a frame that shows the texture is rasterised, so making
/// one costs next to nothing and needs no graphics context.
class Texture {
public:
    /// A rectangle of content. Positions count from the top left, as in a bitmap.
    struct Patch {
        int left;
        int top;
        int width;
        int height;
        Painter painter;
        Bitmap pixels;
    };

    /// An empty texture, to be filled by `Write`.
    Texture(int width, int height, TextureOptions options = {});

    static TexturePtr Create(Bitmap bitmap, TextureOptions options = {});
    static TexturePtr Create(int width, int height, Painter painter, TextureOptions options = {});

    int Width() const { return width; }
    int Height() const { return height; }
    const TextureOptions& Options() const { return options; }

    /// Sets the content of a rectangle, which must lie within the texture.
    void Write(int left, int top, Bitmap bitmap);
    void Write(int left, int top, int patchWidth, int patchHeight, Painter painter);

    /// The colour of a texel, counted from the bottom left. A position outside gives the nearest edge.
    Color Pixel(int x, int y) const;

    std::size_t PatchCount() const { return patches.size(); }
    /// The patches in the order they were written, with their pixels.
    const Patch& PaintedPatch(std::size_t index) const;

private:
    void Add(Patch patch);

    int width;
    int height;
    TextureOptions options;
    mutable std::vector<Patch> patches;
};

} // namespace Com::Brenmoor
