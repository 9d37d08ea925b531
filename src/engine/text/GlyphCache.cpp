/*
 * Turns a glyph key into a white sprite with the coverage in its alpha, and remembers it. Find
 * looks the key up in the current store; on a miss the glyph is rasterised, brightened, given a
 * rim and added to the atlas. Faces are compared by address, so they must outlive the entries made
 * from them.
 */
#include "engine/text/GlyphCache.h"

#include "engine/render/Atlas.h"
#include "engine/text/FontFace.h"

#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace Com::Brenmoor {
namespace {

constexpr int PageSide = 1024;
// Four pages' worth, 4,194,304 texels, counted with the rims.
constexpr int MaxTexels = 4 * PageSide * PageSide;
/// A clear rim, so that the edges of a glyph stay soft when it is turned or lies between pixels.
constexpr int Rim = 1;
/// Blending in display values thins light strokes on a dark ground; this gives them their weight back.
constexpr float CoverageGamma = 0.78f;

struct KeyHash {
    std::size_t operator()(const GlyphCache::Key& key) const {
        const auto variant =
            static_cast<std::size_t>((key.sizeSteps * GlyphCache::Phases + key.phase) * 2 + key.slanted);
        return std::hash<const FontFace*>()(key.face) ^ (variant << 20) ^ key.glyph;
    }
};

struct Store {
    Atlas atlas{PageSide, 0};
    std::unordered_map<GlyphCache::Key, GlyphImage, KeyHash> images;
    int texels = 0;
};

std::unique_ptr<Store> store;
std::size_t rasterisedCount = 0;

Bitmap ToWhite(const GlyphBitmap& glyph) {
    static const auto alphaOf = [] {
        std::array<std::uint8_t, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Lifts the middle and leaves both ends alone: 0 stays 0, 128 becomes 149 and 255
            // stays 255.
            table[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(Ratio(i, 255), CoverageGamma)));
        }
        return table;
    }();
    Bitmap bitmap(glyph.width + 2 * Rim, glyph.height + 2 * Rim, {255, 255, 255, 0});
    auto coverage = glyph.coverage.begin();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            bitmap.At(x + Rim, y + Rim).a = alphaOf[*coverage++];
        }
    }
    return bitmap;
}

GlyphImage Rasterise(const GlyphCache::Key& key) {
    ++rasterisedCount;
    const GlyphBitmap glyph = key.face->Rasterise(key.glyph, static_cast<float>(key.sizeSteps) * GlyphCache::SizeStep,
                                                  Ratio(key.phase, GlyphCache::Phases), key.slanted);
    // The empty image is stored by Find like any other, so a space is rasterised only once per
    // key.
    if (glyph.coverage.empty()) {
        return {};
    }
    Bitmap bitmap = ToWhite(glyph);
    // Counted before the bitmap is moved into the atlas.
    store->texels += bitmap.Width() * bitmap.Height();
    // `top` is measured upwards, so the lower edge is top - height, less the rim: left 1, top 9
    // and height 10 put the corner at (0, -2).
    const Rect area =
        Rect::FromCorner({glyph.left - Rim, glyph.top - glyph.height - Rim}, {bitmap.Width(), bitmap.Height()});
    return {store->atlas.Add({}, std::move(bitmap)), area};
}

} // namespace

GlyphImage GlyphCache::Find(const Key& key) {
    // The limit is checked before the lookup, so the glyph that crosses it still goes into the old
    // store and the next call starts a new one.
    if (!store || store->texels > MaxTexels) {
        store = std::make_unique<Store>();
    }
    const auto found = store->images.find(key);
    return found != store->images.end() ? found->second : store->images.emplace(key, Rasterise(key)).first->second;
}

void GlyphCache::Clear() {
    store.reset();
}

std::size_t GlyphCache::RasterisedCount() {
    return rasterisedCount;
}

} // namespace Com::Brenmoor
