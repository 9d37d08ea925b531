/*
 * Picks fonts through fontconfig: one primary face for each weight, and a sorted list of fallbacks
 * for characters that it cannot show. FaceFor tries the primary, then the choice remembered for
 * the character, and only then searches the list, which is itself made at the first such search.
 * Returned faces belong to the family, which lives in static storage.
 */
#include "engine/text/FontFamily.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <array>
#include <span>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

constexpr std::array PreferredFamilies{"Play", "Noto Sans", "Noto Sans CJK SC", "sans-serif"};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

Pattern Request(bool bold) {
    Pattern request(FcPatternCreate(), FcPatternDestroy);
    // Values added to a pattern are tried in order, so earlier families are preferred.
    for (const char* family : PreferredFamilies) {
        FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(request.get(), FC_COLOR, FcFalse);
    // Fontconfig expects both substitutions, the configured rules first, before a pattern is
    // matched or sorted.
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    return request;
}

std::unique_ptr<FontFace> OpenFace(const FcPattern* font) {
    // The path belongs to the pattern and must not be freed here. The index stays 0 if the pattern
    // names none.
    FcChar8* path = nullptr;
    int index = 0;
    if (font == nullptr || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) {
        return nullptr;
    }
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFace::Open(reinterpret_cast<const char*>(path), index);
}

// Answers from fontconfig's character list, so a font can be passed over without opening its file.
bool Covers(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

/// A face may list a letter and leave it empty, as Play does with the final sigma.
bool CanShow(const FontFace& face, char32_t character) {
    const std::uint32_t glyph = face.GlyphOf(character);
    // A zero advance rules out only alphabetic characters; combining marks may properly have none.
    return glyph != 0 && (face.Advance(glyph) > 0 || !u_isalpha(static_cast<UChar32>(character)));
}

} // namespace

struct FontFamily::Fallback {
    Pattern font;
    std::unique_ptr<FontFace> face;
};

FontFamily& FontFamily::Get(bool bold) {
    if (bold) {
        static FontFamily boldFamily(true);
        return boldFamily;
    }
    static FontFamily regularFamily(false);
    return regularFamily;
}

FontFamily::FontFamily(bool bold) : bold(bold) {
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, Request(bold).get(), &result), FcPatternDestroy);
    primary = OpenFace(match.get());
    if (!primary) {
        throw std::runtime_error("No usable font is installed");
    }
}

FontFamily::~FontFamily() = default;

const FontFace& FontFamily::FaceFor(char32_t character) {
    if (CanShow(*primary, character)) {
        return *primary;
    }
    // A reference into the map, so the assignment below stores the choice. The primary face is
    // remembered too when nothing else fits, which spares a repeated search.
    const FontFace*& chosen = chosenFallbacks[character];
    if (chosen == nullptr) {
        chosen = &FindFallback(character);
    }
    return *chosen;
}

void FontFamily::ListFallbacks() {
    FcResult result{};
    // FcTrue trims fonts that add no characters beyond those sorted before them.
    const FontSet fonts(FcFontSort(nullptr, Request(bold).get(), FcTrue, nullptr, &result), FcFontSetDestroy);
    if (!fonts) {
        return;
    }
    for (FcPattern* font : std::span(fonts->fonts, static_cast<std::size_t>(fonts->nfont))) {
        // The set drops its own reference to its patterns when it is destroyed; this extra one is
        // what Pattern later releases.
        FcPatternReference(font);
        fallbacks.push_back({Pattern(font, FcPatternDestroy), nullptr});
    }
}

const FontFace& FontFamily::FindFallback(char32_t character) {
    if (fallbacks.empty()) {
        ListFallbacks();
    }
    for (Fallback& fallback : fallbacks) {
        if (!Covers(fallback.font.get(), character)) {
            continue;
        }
        if (!fallback.face) {
            fallback.face = OpenFace(fallback.font.get());
        }
        if (fallback.face && CanShow(*fallback.face, character)) {
            // The face sits behind a pointer of its own, so the reference does not depend on where
            // the list keeps its entries.
            return *fallback.face;
        }
    }
    return *primary;
}

} // namespace Com::Brenmoor
