/*
 * Lays out a label's text and paints it as glyph sprites, in steps that are each kept until an
 * input changes: shaped text, then lines arranged for the present box, then quads rasterised for a
 * screen density. Setters drop or outdate these steps, and the getters and Paint rebuild what they
 * need on demand. Measure reports how much room the text wants. Layout works in canvas pixels from
 * the rectangle's top left corner, and UnitsPerPixel converts to the object's units.
 */
#include "engine/text/TextRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Time.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Com::Brenmoor {
namespace {

/// A label that can give way insists on no more width than this many ems, however long its words.
constexpr float MaxInsistedEms = 8;
/// While a label grows or shrinks on the screen, its glyphs come in this many sizes to each doubling.
constexpr float DensitiesPerOctave = 3;
constexpr float DensityTolerance = 1e-4f;

// The tolerance is relative to the first argument, so an `other` of 0 is unlike any positive
// density. Paint relies on that to notice outdated quads.
bool AreAlike(float density, float other) {
    return std::abs(density - other) <= DensityTolerance * density;
}

// Rounds up, so glyphs are drawn at their own size or smaller: 1.5 has a log2 of 0.585, which
// times 3 is 1.755, goes up to 2, and gives 2^(2/3), about 1.59.
float NextStandardDensity(float density) {
    return std::exp2(std::ceil(std::log2(density) * DensitiesPerOctave) / DensitiesPerOctave);
}

/// Where the origin of a plane falls on the screen, and how its units stretch there, in pixels.
struct ScreenPlacement {
    ScreenPlacement(const CameraView& view, const Matrix4& toWorld) {
        const Matrix4 toClip = view.viewProjection * toWorld;
        const float depth = toClip[3].w;
        if (depth <= 0) {
            return;
        }
        const Vector2 half = view.pixelSize / 2.0f;
        const Vector2 center = Vector2(toClip[3]) / depth;
        // The slope of the perspective division at the origin: moving along an axis changes w as
        // well as x and y, hence the correction by `center`. Multiplying by `half` turns clip
        // units, which run from -1 to 1, into pixels.
        const Vector2 across = (Vector2(toClip[0]) - center * toClip[0].w) / depth * half;
        const Vector2 up = (Vector2(toClip[1]) - center * toClip[1].w) / depth * half;
        origin = (center + 1.0f) * half;
        density = std::max(glm::length(across), glm::length(up));
        // An axis whose own component makes up the whole length is neither turned nor mirrored,
        // and both matching one density rules out squeezing.
        isUpright = AreAlike(density, across.x) && AreAlike(density, up.y);
    }

    Vector2 origin{0};
    /// Zero behind the camera.
    float density = 0;
    /// Neither turned, mirrored nor squeezed.
    bool isUpright = false;
};

} // namespace

// For settings that alter the glyphs themselves. The lines go together with the shaped text, so a
// kept layout implies that `shaped` is there too.
template <class T>
void TextRenderer::ChangeShape(T& setting, const T& value) {
    if (setting != value) {
        setting = value;
        shaped.reset();
        layout.reset();
        Area().InvalidateLayout();
    }
}

// For settings that only alter the arrangement. The shaped text stays, and LinesForPresentSize
// finds the old lines outdated by comparing boxes.
template <class T>
void TextRenderer::ChangeBox(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) {
        Area().InvalidateLayout();
    }
}

void TextRenderer::SetText(const std::string& value) {
    ChangeShape(text, value);
}

void TextRenderer::SetLiteral(bool value) {
    ChangeShape(literal, value);
}

void TextRenderer::SetFontSize(float size) {
    ChangeShape(font.size, size);
}

void TextRenderer::SetBold(bool bold) {
    ChangeShape(font.bold, bold);
}

void TextRenderer::SetItalic(bool italic) {
    ChangeShape(font.italic, italic);
}

// Alignment moves the lines without changing the room they ask for, so the rectangle's layout is
// not invalidated.
void TextRenderer::SetAlignment(Alignment horizontal, Alignment vertical) {
    box.horizontal = horizontal;
    box.vertical = vertical;
}

void TextRenderer::SetWraps(bool wraps) {
    ChangeBox(box.wraps, wraps);
}

void TextRenderer::SetOverflow(TextOverflow overflow, float minScale) {
    ChangeBox(box.overflow, overflow);
    ChangeBox(box.minScale, minScale);
}

void TextRenderer::SetLineSpacing(float multiple) {
    ChangeBox(box.lineSpacing, multiple);
}

Vector2 TextRenderer::NaturalSize() const {
    return TextLayout::Measure(Shaped(), {.lineSpacing = box.lineSpacing}) * UnitsPerPixel();
}

Rect TextRenderer::TextRect() const {
    // Lines comes first because it brings the rectangle up to date, and TopLeft reads that
    // rectangle.
    const Rect block = Lines().block;
    return {TopLeft() + block.min * UnitsPerPixel(), TopLeft() + block.max * UnitsPerPixel()};
}

const TextLayout& TextRenderer::Lines() const {
    // Settles any pending layout before the size is read. Paint and MeasureHeight take the
    // rectangle as it stands instead.
    Area().Rebuild();
    return LinesForPresentSize();
}

std::optional<std::string> TextRenderer::LinkAt(const Vector3& worldPoint) const {
    const TextLayout& lines = Lines();
    const auto link = lines.LinkAt((Vector2(Object().WorldToLocal(worldPoint)) - TopLeft()) / UnitsPerPixel());
    return link ? std::optional(Shaped().links[*link]) : std::nullopt;
}

std::optional<std::string> TextRenderer::LinkAt(const Camera& camera, Vector2 screenPoint) const {
    const auto point = Area().PointSeenBy(camera.ScreenRay(screenPoint));
    return point ? LinkAt(*point) : std::nullopt;
}

Bounds TextRenderer::LocalBounds() const {
    return BoundsOf(TextRect());
}

void TextRenderer::OnAttached() {
    CanvasElement::OnAttached();
    Area().SetContent(this);
}

void TextRenderer::OnDetached() {
    if (const Ref<UiRect> rect = Get<UiRect>()) {
        rect->SetContent(nullptr);
    }
}

SizeRange TextRenderer::Measure(Axis axis) const {
    const SizeRange pixels = axis == Axis::Horizontal ? MeasureWidth() : MeasureHeight();
    return {.min = pixels.min * UnitsPerPixel(), .preferred = pixels.preferred * UnitsPerPixel()};
}

SizeRange TextRenderer::MeasureWidth() const {
    const float natural = TextLayout::Measure(Shaped(), {}).x;
    if (!box.wraps && box.overflow == TextOverflow::Spill) {
        return {.min = natural, .preferred = natural};
    }
    const float unbroken = box.wraps ? TextLayout::WidestWord(Shaped()) : natural;
    // With wrapping, a font size of 20 and a widest word of 300, the minimum is 160; a smallest
    // scale of 0.5 brings it down to 80.
    return {.min = std::min(unbroken, MaxInsistedEms * font.size) * SmallestScale(), .preferred = natural};
}

SizeRange TextRenderer::MeasureHeight() const {
    // Measured in the present box, so the height of wrapped text belongs to the width that the
    // rectangle has at the time of the call.
    const float height = TextLayout::Measure(Shaped(), PresentBox()).y;
    if (box.overflow == TextOverflow::Spill) {
        return {.min = height, .preferred = height};
    }
    return {.min = std::min(height, TextLayout::LineHeight(font)) * SmallestScale(), .preferred = height};
}

float TextRenderer::SmallestScale() const {
    return box.overflow == TextOverflow::Shrink ? box.minScale : 1;
}

const ShapedText& TextRenderer::Shaped() const {
    if (!shaped) {
        shaped = ShapedText::Shape(literal ? ParseLiteral(text) : ParseMarkup(text), font);
    }
    return *shaped;
}

TextBox TextRenderer::PresentBox() const {
    TextBox present = box;
    present.size = Area().Size() / UnitsPerPixel();
    return present;
}

const TextLayout& TextRenderer::LinesForPresentSize() const {
    if (const TextBox present = PresentBox(); !layout || present != layoutBox) {
        layout = TextLayout::Arrange(Shaped(), present);
        layoutBox = present;
        // The quads were placed by the old lines. Zero makes the next Paint build them again, even
        // at the same density.
        quadDensity = 0;
    }
    return *layout;
}

Vector2 TextRenderer::TopLeft() const {
    const Rect rect = Area().LocalRect();
    return {rect.min.x, rect.max.y};
}

void TextRenderer::Paint(Batcher& batcher, float opacity) {
    const TextLayout& lines = LinesForPresentSize();
    Matrix4 toWorld =
        glm::scale(glm::translate(Object().WorldMatrix(), Vector3(TopLeft(), 0)), Vector3(UnitsPerPixel()));
    const float alpha = Tint().a * opacity;
    if (lines.glyphs.empty() || alpha <= 0 || !batcher.MayShow(Transformed(BoundsOf(lines.block), toWorld))) {
        return;
    }
    const ScreenPlacement placement(batcher.View(), toWorld);
    // Turns away the zero of an origin behind the camera, and infinities and NaN, before the
    // density is used in a logarithm or as a divisor.
    if (!std::isnormal(placement.density)) {
        return;
    }

    // At rest a label gets glyphs of its very size, on the pixel grid. In motion it makes do with the next standard
    // size, so that a zoom does not rasterise them all anew in every frame.
    const bool sharp = IsAtRest(placement.density) && placement.isUpright;
    const float density = sharp ? placement.density : NextStandardDensity(placement.density);
    if (!AreAlike(density, quadDensity)) {
        quads = BuildGlyphQuads(Shaped(), lines, density);
        quadDensity = density;
    }
    if (sharp) {
        // Moves the origin to a whole pixel. At 100.3 with a density of 2 the shift is -0.3 / 2 =
        // -0.15 canvas pixels.
        toWorld = glm::translate(toWorld, Vector3((glm::round(placement.origin) - placement.origin) / density, 0));
    }
    PaintQuads(batcher, toWorld, alpha);
}

bool TextRenderer::IsAtRest(float density) {
    // A label that was not painted in this frame or the one before has no motion to compare with,
    // so it counts as at rest and is sharp at once.
    const bool wasJustPainted = std::exchange(lastPaintedFrame, Time::FrameCount()) >= Time::FrameCount() - 1;
    return AreAlike(density, std::exchange(lastDensity, density)) || !wasJustPainted;
}

void TextRenderer::PrefetchPaint() const {
    Prefetch<4>(quads.data());
    if (shaped) {
        Prefetch<1>(shaped->styles.data());
    }
}

void TextRenderer::PaintQuads(Batcher& batcher, const Matrix4& toWorld, float alpha) const {
    for (const GlyphQuad& quad : quads) {
        // Characters count from 0, so a limit of 3 shows 0, 1 and 2.
        if (visibleCharacters && quad.character >= *visibleCharacters) {
            continue;
        }
        // The tint's alpha is already part of `alpha`, so it is set to 1 here to keep it from
        // counting twice. A style's own alpha multiplies in: 0.5 under 0.8 gives 0.4.
        const Color color = shaped->styles[quad.style].color.value_or(Tint().WithAlpha(1));
        batcher.AddSprite(toWorld, *quad.sprite, quad.area, color.WithAlpha(color.a * alpha));
    }
}

} // namespace Com::Brenmoor
