/*
 * Converts between picture files in memory and bitmaps by way of SDL surfaces. Decoding first
 * reads the declared size from the file's own header, so that an oversized picture is refused
 * before a decoder allocates room for it. The decoded surface is then converted to one pixel
 * format and copied. Encoding goes the other way: it wraps the bitmap's pixels in a surface and
 * lets SDL_image write into a growing vector.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

namespace Com::Brenmoor {

namespace {

using Bytes = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

struct DeclaredSize {
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t BigEndian(Bytes bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) {
        // The bytes 0x01 0x00 give 256. Four bytes are the most that fit.
        value = value << 8 | byte;
    }
    return value;
}

std::optional<DeclaredSize> PngSize(Bytes file) {
    // The signature, then the length and name of the header chunk, which must come first.
    constexpr std::array<std::uint8_t, 16> Start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The 8 bytes after the start hold the width and the height, four each.
    if (file.size() < Start.size() + 8 || !std::ranges::equal(file.first(Start.size()), Start)) {
        return std::nullopt;
    }
    return DeclaredSize{BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4))};
}

std::optional<DeclaredSize> JpegSize(Bytes file) {
    constexpr std::uint8_t Marker = 0xFF;
    constexpr std::uint8_t StartOfImage = 0xD8;
    constexpr std::size_t FrameHeaderSize = 9;
    const auto startsFrame = [](std::uint8_t kind) { return kind >= 0xC0 && kind <= 0xC2; };
    // Tables, application data and comments. Anything else could make the decoder find another frame header than we do.
    const auto maySkip = [](std::uint8_t kind) { return kind == 0xC4 || kind == 0xDB || kind == 0xDD || kind >= 0xE0; };

    if (file.size() < 2 || file[0] != Marker || file[1] != StartOfImage) {
        return std::nullopt;
    }
    // Each round starts at a marker. The bound keeps every read below inside the file, as a frame
    // header needs 9 bytes up to the end of its width.
    for (std::size_t at = 2; at + FrameHeaderSize <= file.size() && file[at] == Marker;) {
        const std::uint8_t kind = file[at + 1];
        if (kind == Marker) {
            // A marker may be preceded by extra 0xFF bytes, which are passed one at a time.
            ++at;
        } else if (startsFrame(kind)) {
            // Height comes before width in a JPEG frame header, after the marker, the length and a
            // byte for the precision.
            return DeclaredSize{BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2))};
        } else if (maySkip(kind)) {
            // The length counts its own two bytes but not the marker: a length of 16 moves on by
            // 18. Even a length of 0 moves on, so the loop ends.
            at += 2 + BigEndian(file.subspan(at + 2, 2));
        } else {
            break;
        }
    }
    return std::nullopt;
}

Stream Reading(const void* data, std::size_t size) {
    // SDL takes the size as an int. The stream reads the caller's memory without copying it, so
    // that memory must outlive the stream.
    return Stream(size <= INT_MAX ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr);
}

std::optional<Bitmap> ToBitmap(const Surface& decoded) {
    // In RGBA32 the bytes lie in memory as red, green, blue, alpha on any machine, which is the
    // layout copied into `Color32` below. A failed decode arrives as null and comes out as none.
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface || surface->w <= 0) {
        return std::nullopt;
    }
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded, so the step is the surface's pitch rather than its width in bytes.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::copy_n(reinterpret_cast<const Color32*>(row), surface->w, &bitmap.At(0, y));
    }
    return bitmap;
}

/// Runs one of SDL's savers against a stream that appends to a vector.
template <typename Save>
std::vector<std::uint8_t> Encode(const Bitmap& bitmap, Save save) {
    std::vector<std::uint8_t> file;
    SDL_RWops stream{};
    // The callbacks are plain function pointers and cannot capture, so the vector travels inside
    // the stream.
    stream.hidden.unknown.data1 = &file;
    // The vector only grows at its end, so seeking reports failure.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), bytes, bytes + size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    const int pitch = bitmap.Width() * static_cast<int>(sizeof(Color32));
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone. The cast is
    // needed because SDL takes a mutable pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.Pixels().data()),
                                                             bitmap.Width(), bitmap.Height(), 32, pitch,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (bitmap.Pixels().empty() || !surface || save(surface.get(), &stream) != 0) {
        throw std::runtime_error(std::string("The picture could not be encoded: ") + SDL_GetError());
    }
    return file;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(Bytes file) {
    const std::optional<DeclaredSize> png = PngSize(file);
    const std::optional<DeclaredSize> size = png ? png : JpegSize(file);
    const Stream stream = Reading(file.data(), file.size());
    // Sides of exactly `MaxSide` pass. The comparison is unsigned, so a huge declared size cannot
    // turn negative and slip through.
    if (!stream || !size || size->width > MaxSide || size->height > MaxSide) {
        return std::nullopt;
    }
    // The header that supplied the size also picks the decoder, so the checked size and the
    // decoded format belong together.
    return ToBitmap(Surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view document, int width, int height) {
    const Stream stream = Reading(document.data(), document.size());
    // SDL_image leaks when it is given something that is no SVG at all.
    if (!stream || !IMG_isSVG(stream.get()) || std::min(width, height) < 1 || std::max(width, height) > MaxSide) {
        return std::nullopt;
    }
    std::optional<Bitmap> drawing = ToBitmap(Surface(IMG_LoadSizedSVG_RW(stream.get(), width, height)));
    // The drawing keeps its proportions, so one side may fall short of the request.
    if (!drawing || (drawing->width == width && drawing->height == height)) {
        return drawing;
    }
    Bitmap fitted(width, height);
    // A drawing of 100 by 50 in a space of 100 by 100 is placed 25 rows down.
    fitted.Overlay(*drawing, (width - drawing->width) / 2, (height - drawing->height) / 2);
    return fitted;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    // The 0 tells SDL_image not to close the stream, which lives on the stack of `Encode` and has
    // no close function.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

} // namespace Com::Brenmoor
