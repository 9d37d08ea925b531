/*
 * Keeps a texture as a list of patches, each with pixels or with a painter that makes them on
 * demand. `Create` and `Write` both end in `Add`, which rejects a patch that overhangs the
 * texture. A painter runs in `PaintedPatch`, when its pixels are first asked for, as `Pixel` does.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Com::Brenmoor {

Texture::Texture(int width, int height, TextureOptions options) : width(width), height(height), options(options) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("A texture needs at least one texel");
    }
}

TexturePtr Texture::Create(Bitmap bitmap, TextureOptions options) {
    auto texture = std::make_shared<Texture>(bitmap.Width(), bitmap.Height(), options);
    texture->Write(0, 0, std::move(bitmap));
    return texture;
}

TexturePtr Texture::Create(int width, int height, Painter painter, TextureOptions options) {
    auto texture = std::make_shared<Texture>(width, height, options);
    texture->Write(0, 0, width, height, std::move(painter));
    return texture;
}

void Texture::Write(int left, int top, Bitmap bitmap) {
    Add({left, top, bitmap.Width(), bitmap.Height(), nullptr, std::move(bitmap)});
}

void Texture::Write(int left, int top, int patchWidth, int patchHeight, Painter painter) {
    Add({left, top, patchWidth, patchHeight, std::move(painter), {}});
}

Color Texture::Pixel(int x, int y) const {
    // The newest patch is tried first, since later writes cover earlier ones. A texel under no
    // patch reads as clear.
    for (std::size_t index = patches.size(); index-- > 0;) {
        const Patch& patch = patches[index];
        const int column = std::clamp(x, 0, width - 1) - patch.left;
        // `y` counts up from the bottom, but rows count down from the top: in a texture 4 high, y
        // = 0 is row 3, from which the patch's own top is taken.
        const int row = height - 1 - std::clamp(y, 0, height - 1) - patch.top;
        if (column >= 0 && column < patch.width && row >= 0 && row < patch.height) {
            return PaintedPatch(index).pixels.At(column, row).ToColor();
        }
    }
    return Color::Clear();
}

const Texture::Patch& Texture::PaintedPatch(std::size_t index) const {
    Patch& patch = patches.at(index);
    // The painter is taken out before it runs, so it runs only once even if it throws. The next
    // call then finds no painter and goes straight to the size check.
    if (const Painter painter = std::exchange(patch.painter, nullptr)) {
        patch.pixels = painter();
    }
    // A painter that failed or missed its size must not make an upload read beyond the pixels.
    if (patch.pixels.Width() != patch.width || patch.pixels.Height() != patch.height) {
        patch.pixels = patch.pixels.Region(0, 0, patch.width, patch.height);
    }
    return patch;
}

void Texture::Add(Patch patch) {
    if (patch.left < 0 || patch.top < 0 || patch.left + patch.width > width || patch.top + patch.height > height) {
        throw std::out_of_range("The patch lies outside the texture");
    }
    patches.push_back(std::move(patch));
}

} // namespace Com::Brenmoor
