/*
 * Opens one font file twice, in FreeType for drawing outlines and in HarfBuzz for shaping, and
 * reports measures as fractions of an em. Rasterise sets the size, then loads, slants, shifts and
 * renders a glyph in the slot that the FreeType face reuses, so the result is copied out before it
 * returns.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

constexpr float SubpixelUnits = 64;
/// Leans glyphs by twelve degrees, in 16.16 fixed point.
constexpr FT_Matrix Slant{0x10000, 0x366A, 0, 0x10000};
/// The upper half of a face index picks an instance of a variable font.
constexpr int CollectionIndexMask = 0xFFFF;

/// Lives as long as the process, since faces in static storage may be closed at any point of its exit.
FT_Library Rasteriser() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw std::runtime_error("The font rasteriser could not be started");
        }
        return created;
    }();
    return library;
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int index) {
    FT_Face outlines = nullptr;
    if (FT_New_Face(Rasteriser(), path.c_str(), index, &outlines) != 0) {
        return nullptr;
    }
    // Faces with only fixed-size bitmaps are turned down, since they have no outlines to scale,
    // slant or shift.
    if (!FT_IS_SCALABLE(outlines)) {
        FT_Done_Face(outlines);
        return nullptr;
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, static_cast<unsigned>(index & CollectionIndexMask));
    hb_font_t* shapingFont = hb_font_create(face);
    // The font holds a reference to its face, and the face to the blob, so only the local
    // references end here.
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return std::unique_ptr<FontFace>(new FontFace(outlines, shapingFont));
}

FontFace::~FontFace() {
    hb_font_destroy(shapingFont);
    FT_Done_Face(outlines);
}

std::uint32_t FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(outlines, character);
}

float FontFace::Advance(std::uint32_t glyph) const {
    // A new HarfBuzz font is scaled to its units per em, so advances come in font units: 1024 in a
    // 2048-unit face is 0.5 em.
    return static_cast<float>(hb_font_get_glyph_h_advance(shapingFont, glyph)) * EmsPerUnit();
}

float FontFace::Ascent() const {
    return outlines->ascender * EmsPerUnit();
}

float FontFace::Descent() const {
    // FreeType gives the descender as negative below the baseline, hence the sign change.
    return -(outlines->descender * EmsPerUnit());
}

float FontFace::EmsPerUnit() const {
    return 1.0f / outlines->units_per_EM;
}

GlyphBitmap FontFace::Rasterise(std::uint32_t glyph, float pixelSize, float shift, bool slanted) const {
    // Sizes are in 64ths of a pixel, so 12.5 becomes 800. With both resolutions 0 FreeType assumes
    // 72 dpi, where a point is a pixel. The face keeps its size between calls, so it is set only
    // on a change.
    if (const long size = std::lround(pixelSize * SubpixelUnits); size != currentSize) {
        FT_Set_Char_Size(outlines, 0, size, 0, 0);
        currentSize = size;
    }
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = outlines->glyph;
    if (slanted) {
        FT_Outline_Transform(&slot->outline, &Slant);
    }
    FT_Outline_Translate(&slot->outline, std::lround(shift * SubpixelUnits), 0);
    // A glyph without ink, such as a space, may have no buffer and gives an empty bitmap, just as
    // a failure does.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0 || slot->bitmap.buffer == nullptr) {
        return {};
    }

    GlyphBitmap bitmap{.left = slot->bitmap_left,
                       .top = slot->bitmap_top,
                       .width = static_cast<int>(slot->bitmap.width),
                       .height = static_cast<int>(slot->bitmap.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which may exceed the width, so they are copied one by one
        // without the padding.
        const std::uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

} // namespace Com::Brenmoor
