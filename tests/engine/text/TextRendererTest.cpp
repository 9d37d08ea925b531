/*
 * Puts labels into a scene and checks them through what the camera captures, what a click finds
 * and how much work the text engine reports. Picture tests count pixels of a colour in an area, so
 * they hold whatever the exact glyph shapes are. Cost tests take the running totals of shaping,
 * rasterising and arranging before and after a change and compare them. A frame has to be stepped
 * before such totals or the batched commands tell anything.
 */
#include "engine/text/TextRenderer.h"

#include "base/Utf8.h"
#include "engine/canvas/SequenceLayout.h"
#include "engine/render/SpriteMask.h"
#include "engine/text/GlyphCache.h"
#include "support/engine/CanvasTest.h"

#include <set>

namespace Com::Brenmoor {
namespace {

constexpr const char* Paragraph = "The fleet has reached the outer belt and waits for your orders, commander.";

class TextRendererTest : public CanvasTest {
protected:
    static TextRenderer& AddWorldLabel(const std::string& text, SceneObject* parent = nullptr) {
        auto& label = SceneObject::Create("Label", parent).Add<TextRenderer>();
        // At this scale a font pixel is as large in the world as a canvas pixel.
        label.SetUnitsPerPixel(WorldUnitsPerCanvasPixel);
        label.SetAlignment(Alignment::Center, Alignment::Center);
        label.SetText(text);
        return label;
    }

    // The whole captured picture, for counts that must not miss anything.
    static constexpr Rect Screen{{0, 0}, {1280, 720}};
};

TEST_F(TextRendererTest, BoundsAreTrueAtOnceAndHoldAllThatIsDrawn) {
    TextRenderer& label = AddWorldLabel("");
    // The label is inactive and no frame passes before its bounds are read, so they have to be
    // worked out on demand.
    label.Object().SetActive(false);
    label.Object().SetLocalPosition({2, 1, 0});
    label.SetFontSize(64);
    label.SetText("Hyper <color=#FF0000>jump</color>");
    const Bounds bounds = label.WorldBounds();
    EXPECT_NEAR(glm::distance(bounds.Center(), Vector3(2, 1, 0)), 0, 0.001);

    label.Object().SetActive(true);
    const Bitmap picture = Graphics::Capture();
    const Rect area = OnScreen(bounds);
    // Ink within ten pixels of either end shows that the bounds aren't too wide; the equal counts
    // of white below show that no white letter lies outside them.
    const Rect leftEdge{area.min, {area.min.x + 10, area.max.y}};
    const Rect rightEdge{{area.max.x - 10, area.min.y}, area.max};
    EXPECT_GT(CountPixels(picture, leftEdge, Color::White()), 30);
    EXPECT_GT(CountPixels(picture, rightEdge, {1, 0, 0}), 30);
    EXPECT_EQ(CountPixels(picture, area, Color::White()), CountPixels(picture, Screen, Color::White()));
}

TEST_F(TextRendererTest, WrappedTextSetsTheHeightOfItsGroupInPixelsAndWorldUnitsAlike) {
    for (const float unit : {1.0f, WorldUnitsPerCanvasPixel}) {
        auto& row = AddRoot<RowLayout>({1200 * unit, 0});
        row.Area().SetFitsContent(Axis::Vertical, true);
        TextRenderer& caption = AddWorldLabel("Status report:", &row.Object());
        TextRenderer& body = AddWorldLabel(Paragraph, &row.Object());
        for (TextRenderer* label : {&caption, &body}) {
            label->SetUnitsPerPixel(unit);
            label->SetWraps(true);
            label->SetOverflow(TextOverflow::Shrink);
        }
        // With the body on a single line, the row's height is that of one line and can serve as
        // the measure for what follows.
        EXPECT_EQ(body.Lines().lineCount, 1U);
        const float lineHeight = row.Area().Height();

        row.Area().SetWidth(500 * unit);

        EXPECT_EQ(body.Lines().lineCount, 3U);
        // The labels may shrink, but the row grows with its content, so the body wraps to three
        // lines at full scale instead.
        EXPECT_EQ(body.Lines().scale, 1);
        EXPECT_EQ(caption.Lines().lineCount, 1U);
        EXPECT_NEAR(row.Area().Height(), 3 * lineHeight, 0.01 * unit);
    }
}

TEST_F(TextRendererTest, LinksAreFoundThroughTheCameraButNotInLiteralText) {
    TextRenderer& label = AddWorldLabel("<link=\"left\">MMMM</link><link=\"right\">MMMM</link>");
    // Turned by half a circle, the label reads from right to left on screen, so "left" is found at
    // 660, right of the middle at 640.
    label.Object().SetLocalEulerAngles({0, 0, 180});

    EXPECT_EQ(label.LinkAt(camera, {660, 360}), "left");
    EXPECT_EQ(label.LinkAt(camera, {620, 360}), "right");
    EXPECT_EQ(label.LinkAt(camera, {620, 400}), std::nullopt);

    label.SetLiteral(true);
    EXPECT_EQ(label.LinkAt(camera, {660, 360}), std::nullopt);
    // Taken literally, the tags are characters like any others, and in plain ASCII there is one
    // per byte.
    EXPECT_EQ(label.CharacterCount(), label.Text().size());
}

TEST_F(TextRendererTest, TheCharacterLimitAndSpriteMasksHidePartOfALabel) {
    SceneObject& list = SceneObject::Create("List");
    TextRenderer& label = AddWorldLabel("<b>ЖЖ</b><b>ЖЖ</b>", &list);
    label.SetFontSize(100);
    // Eight pixels in the middle, from 636 to 644, belong to neither half, so a letter's edge
    // spilling over the centre doesn't count.
    const auto inkedHalves = [] {
        const Bitmap picture = Graphics::Capture();
        return std::pair(CountPixels(picture, {{0, 0}, {636, 720}}, Color::White()) > 0,
                         CountPixels(picture, {{644, 0}, {1280, 720}}, Color::White()) > 0);
    };

    // The limit counts shown letters and not tags. The hidden ones keep their places, or the
    // remaining two would move to the middle and ink both halves.
    label.SetVisibleCharacters(2);
    EXPECT_EQ(inkedHalves(), std::pair(true, false));

    label.SetVisibleCharacters(std::nullopt);
    auto& mask = SceneObject::Create("Mask", &list).Add<SpriteMask>();
    mask.SetSize({4, 4});
    // Four wide and centred at 2, the mask spans 0 to 4 and covers the label's right half.
    mask.Object().SetLocalPosition({2, 0, 0});
    label.SetMasking(Masking::Inside);
    EXPECT_EQ(inkedHalves(), std::pair(false, true));
}

TEST_F(TextRendererTest, LooksTheSameBetweenPixelsAndAfterAZoom) {
    TextRenderer& label = AddWorldLabel("Shield 75%");
    const auto brightPixels = [this] {
        Step(2);
        return CountPixels(Graphics::Capture(), Screen, Color::White());
    };
    const int atFirst = brightPixels();
    EXPECT_GT(atFirst, 100);

    // The shift is a fraction of a pixel, which must not blur the letters or change the count.
    label.Object().SetLocalPosition({0.007f, 0.007f, 0});
    EXPECT_EQ(brightPixels(), atFirst);

    // A quarter of the font size is made up for by the closer camera, so the letters are as large
    // on screen as before.
    label.SetFontSize(label.FontSize() / 4);
    Step();
    camera.SetOrthographicSize(1.25f);
    EXPECT_EQ(brightPixels(), atFirst);
}

TEST_F(TextRendererTest, UnchangedTextIsNeitherShapedNorRasterisedAgain) {
    auto& column = AddAt<ColumnLayout>(canvas, {{0, 0}, {400, 400}});
    auto& label = AddChild<TextRenderer>(column);
    label.SetWraps(true);
    label.SetText(Paragraph);
    Step();
    // The totals only ever grow, so equal tuples mean that nothing was done in between.
    const auto work = [] {
        return std::tuple(ShapedText::ShapeCount(), GlyphCache::RasterisedCount(), UiRect::ArrangeCount());
    };
    const auto settled = work();

    label.SetText(Paragraph);
    label.SetTint({1, 0, 0});
    column.Area().SetAnchoredPosition({10.3f, 20.7f});
    Step(3);
    EXPECT_EQ(work(), settled);

    // A new width breaks the lines anew from the text already shaped, so only the shaping total
    // has to stand still.
    column.Area().SetWidth(200);
    Step();
    EXPECT_EQ(ShapedText::ShapeCount(), std::get<0>(settled));
}

TEST_F(TextRendererTest, AZoomRasterisesOnlyAFewSizes) {
    const TextRenderer& label = AddWorldLabel("A");
    const std::size_t before = GlyphCache::RasterisedCount();
    for (int frame = 0; frame <= 100; ++frame) {
        // The scale climbs from 1 to 4 over 101 frames, each a slightly different size on screen.
        label.Object().SetLocalScale(Vector3(1 + Ratio(frame, 100) * 3));
        Step();
    }
    EXPECT_LE(GlyphCache::RasterisedCount() - before, 8U);
}

TEST_F(TextRendererTest, AFloodOfHugeGlyphsTakesOnlyAFewTextures) {
    // The parser holds the size to 256, and the object's scale enlarges that four times more.
    std::string flood = "<size=9999>";
    // Each of the 3000 characters is a different one, so no glyph can be reused for the next.
    for (char32_t ideograph = U'\u4E00'; ideograph < U'\u4E00' + 3000; ++ideograph) {
        Utf8::Append(flood, ideograph);
    }
    AddWorldLabel(flood).Object().SetLocalScale(Vector3(4));

    Step();

    std::set<TexturePtr> textures;
    for (const auto& command : Graphics::Batched().passes.back().commands) {
        textures.insert(command.texture);
    }
    // The lower bound keeps the test from passing when nothing was drawn.
    EXPECT_THAT(textures.size(), testing::AllOf(testing::Gt(0U), testing::Le(12U)));
}

} // namespace
} // namespace Com::Brenmoor
