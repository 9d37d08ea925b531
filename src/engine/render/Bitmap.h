#pragma once

#include "base/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// A picture in main memory. Its alpha is straight and, as in picture files, row 0 is the top one.
class Bitmap {
public:
    /// The longest side of a picture that is decoded at all: a small file can describe an enormous picture.
    static constexpr int MaxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file. Gives none for anything else, for a damaged file and for one beyond `MaxSide`.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> file);
    /// Draws an SVG document as large as fits the size, centred on a clear ground.
    static std::optional<Bitmap> DecodeSvg(std::string_view document, int width, int height);

    std::vector<std::uint8_t> EncodePng() const;
    /// `quality` runs from 1 to 100. Alpha is dropped.
    std::vector<std::uint8_t> EncodeJpeg(int quality = 85) const;

    int Width() const { return width; }
    int Height() const { return height; }

    /// Throws for a position outside the picture.
    Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Color32& At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    /// A copy of a rectangle. Where that reaches beyond the picture, the nearest edge is repeated.
    Bitmap Region(int left, int top, int regionWidth, int regionHeight) const;
    /// Lays another picture over this one, its top left corner at the position.
    void Overlay(const Bitmap& other, int left = 0, int top = 0);
    void FlipRows();

private:
    std::size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace Com::Brenmoor
