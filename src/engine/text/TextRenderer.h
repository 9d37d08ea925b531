#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/text/GlyphQuads.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Com::Brenmoor {

class Camera;

/// A label, on a canvas or in the world; ParseMarkup lists its tags. The text fills the object's rectangle and tells
/// the layout how much room it wants. A rectangle that has no size sets no limits, and the text is then aligned about
/// the object's origin.
///
/// Every measure is right as soon as something has been set, also while the object is inactive. Glyphs are rasterised
/// for the size they have on the screen, so text is sharp under any scale or zoom.
class TextRenderer final : public CanvasElement, private LayoutContent {
public:
    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    /// A literal label shows tags as they are written.
    void SetLiteral(bool value);

    /// In canvas pixels, whatever the units of the object.
    float FontSize() const { return font.size; }
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetItalic(bool italic);

    /// At first the text is at the top left, does not wrap, and spills.
    void SetAlignment(Alignment horizontal, Alignment vertical);
    void SetWraps(bool wraps);
    /// Text that may be shrunk or cut short also lets a group give it less room than it would like.
    void SetOverflow(TextOverflow overflow, float minScale = TextBox().minScale);
    void SetLineSpacing(float multiple);

    /// Hides the characters beyond that many, without moving the others. Tags do not count.
    void SetVisibleCharacters(std::optional<std::size_t> count) { visibleCharacters = count; }
    std::size_t CharacterCount() const { return Shaped().characterCount; }

    /// The size of the text with no limits at all, in the object's units.
    Vector2 NaturalSize() const;
    /// What the lines cover as they are shown, in the object's own space.
    Rect TextRect() const;
    /// The lines as they are shown, and whether they had to be shrunk or cut short.
    const TextLayout& Lines() const;

    /// The id of the link under a point.
    std::optional<std::string> LinkAt(const Vector3& worldPoint) const;
    std::optional<std::string> LinkAt(const Camera& camera, Vector2 screenPoint) const;

    Bounds LocalBounds() const override;

private:
    void OnAttached() override;
    void OnDetached() override;
    SizeRange Measure(Axis axis) const override;
    void Paint(Batcher& batcher, float opacity) override;
    void PrefetchPaint() const override;

    template <class T>
    void ChangeShape(T& setting, const T& value);
    template <class T>
    void ChangeBox(T& setting, const T& value);

    const ShapedText& Shaped() const;
    TextBox PresentBox() const;
    const TextLayout& LinesForPresentSize() const;
    Vector2 TopLeft() const;
    SizeRange MeasureWidth() const;
    SizeRange MeasureHeight() const;
    float SmallestScale() const;
    /// Notes the size at which the label is being drawn, and says whether that has stopped changing.
    bool IsAtRest(float density);
    void PaintQuads(Batcher& batcher, const Matrix4& toWorld, float alpha) const;

    std::string text;
    bool literal = false;
    TextFont font;
    /// Its size is not kept here: that is the rectangle's.
    TextBox box;
    std::optional<std::size_t> visibleCharacters;

    // Each step is kept until something that it depends on changes.
    mutable std::optional<ShapedText> shaped;
    mutable std::optional<TextLayout> layout;
    mutable TextBox layoutBox;
    std::vector<GlyphQuad> quads;
    /// Screen pixels to a canvas pixel: what the quads were made for (zero if they are out of date), and the latest.
    mutable float quadDensity = 0;
    float lastDensity = 0;
    std::int64_t lastPaintedFrame = -2;
};

} // namespace Com::Brenmoor
