#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Com::Brenmoor {

/// One glyph as coverage values, top row first. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file, opened for shaping and for rasterising. Its measures are in ems.
class FontFace {
public:
    /// Null when the file holds no outline font at that index.
    static std::unique_ptr<FontFace> Open(const std::string& path, int index);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// Zero when the face lacks the character.
    std::uint32_t GlyphOf(char32_t character) const;
    float Advance(std::uint32_t glyph) const;
    float Ascent() const;
    /// How far the line reaches below the baseline, as a positive number.
    float Descent() const;

    /// The font to shape with, and the size of the units it answers in.
    hb_font_t* ShapingFont() const { return shapingFont; }
    float EmsPerUnit() const;

    /// Draws a glyph `pixelSize` to the em with its pen `shift` of a pixel to the right. Only heights are fitted to
    /// the pixel grid, so that the spacing is the same at every size.
    GlyphBitmap Rasterise(std::uint32_t glyph, float pixelSize, float shift, bool slanted) const;

private:
    FontFace(FT_FaceRec_* outlines, hb_font_t* shapingFont) : outlines(outlines), shapingFont(shapingFont) {}

    FT_FaceRec_* outlines;
    hb_font_t* shapingFont;
    mutable long currentSize = 0;
};

} // namespace Com::Brenmoor
