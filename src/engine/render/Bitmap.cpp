/*
 * Stores pixels row by row from the top and offers copying, blending and flipping on them. Access
 * through `At` goes by way of the bounds check in `IndexOf`.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace Com::Brenmoor {

namespace {

Color32 Over(Color32 top, Color32 bottom) {
    // Weights are alphas scaled by 255, so the sums stay in integers. White at alpha 128 over
    // opaque black weighs 32640 against 32385 and gives grey 128 at alpha 255.
    const int topWeight = top.a * 255;
    const int bottomWeight = bottom.a * (255 - top.a);
    const int total = topWeight + bottomWeight;
    // Both are fully clear, and dividing by the total would fail.
    if (total == 0) {
        return bottom;
    }
    const auto mix = [&](int over, int under) {
        return static_cast<std::uint8_t>((over * topWeight + under * bottomWeight + total / 2) / total);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<std::uint8_t>((total + 127) / 255)};
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("A bitmap cannot have a negative size");
    }
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Region(int left, int top, int regionWidth, int regionHeight) const {
    Bitmap region(regionWidth, regionHeight);
    // With no edge to repeat, the region stays clear.
    if (pixels.empty()) {
        return region;
    }
    Color32* target = region.pixels.data();
    for (int y = 0; y < regionHeight; ++y) {
        const Color32* row = &At(0, std::clamp(top + y, 0, height - 1));
        for (int x = 0; x < regionWidth; ++x) {
            *target++ = row[std::clamp(left + x, 0, width - 1)];
        }
    }
    return region;
}

void Bitmap::Overlay(const Bitmap& other, int left, int top) {
    // Visits only the overlap: at left -3, a picture 10 wide fills columns 0 to 6 from its columns
    // 3 to 9.
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.width, width); ++x) {
            Color32& pixel = At(x, y);
            pixel = Over(other.At(x - left, y - top), pixel);
        }
    }
}

void Bitmap::FlipRows() {
    const auto row = [this](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    // The middle row of an odd height stays in place.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // Without the test on x, a column past the end would silently land in the next row.
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range("The pixel lies outside the bitmap");
    }
    return static_cast<std::size_t>(y) * width + x;
}

} // namespace Com::Brenmoor
