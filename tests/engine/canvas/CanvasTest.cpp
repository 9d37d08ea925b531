/*
 * Draws small canvases and reads single pixels to check placement, order, fading, masks and image
 * modes. Rectangles are given relative to the lower left corner of their parent, and pixels count
 * upwards from the bottom of the screen. The parameterised part draws once, makes one change and
 * draws again, which catches changes that a canvas fails to notice after it has drawn.
 */
#include "support/engine/CanvasTest.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Com::Brenmoor {
namespace {

constexpr Color32 Black{0, 0, 0};
constexpr Color32 White{255, 255, 255};
constexpr Color32 Red{255, 0, 0};

SpritePtr SpriteOf(Bitmap bitmap) {
    return Sprite::Create(Texture::Create(std::move(bitmap)));
}

TEST_F(CanvasTest, FillsTheViewAtItsDistanceWhateverTheScreenAndItsParentDo) {
    SceneObject& window = SceneObject::Create("Window");
    auto& hidden = SceneObject::Create("Hidden", &window).Add<Canvas>();
    window.SetActive(false);
    // The camera stands at z = -50, so a distance of 43 puts the plane at -7.
    hidden.SetPlaneDistance(43);
    auto& corner = AddChild<UiRect>(hidden);
    corner.AnchorAt({1, 1});
    // The height is 1024 units and the width follows the screen: 1024 * 1280 / 720.
    EXPECT_NEAR(hidden.Area().Width(), 1820.44, 0.01);
    // The view reaches 5 units up and 5 * 1280 / 720 = 8.8889 to the side. The canvas has this
    // size although its parent is inactive.
    EXPECT_NEAR(glm::distance(corner.Object().Position(), Vector3(8.8889, 5, -7)), 0, 0.001);

    window.SetActive(true);
    window.SetLocalPosition({3, 0, -7});
    window.SetLocalScale(Vector3(2));
    Display::SetSize(1000, 800);
    Step();
    // 1024 * 1000 / 800 = 1280. The parent's shift and double scale leave no trace, here or in the
    // corner below.
    EXPECT_EQ(hidden.Area().Size(), Vector2(1280, 1024));
    EXPECT_NEAR(glm::distance(corner.Object().Position(), Vector3(6.25, 5, -7)), 0, 0.001);
}

TEST_F(CanvasTest, DrawsInTreeOrderAndSortsAmongSpritesAsAWhole) {
    auto& below = AddAt<CanvasImage>(canvas, {{600, 300}, {700, 400}});
    AddAt<CanvasImage>(canvas, {{600, 300}, {700, 400}}).SetTint(Red.ToColor());
    // Brings the first image nearer to the camera. Tree order must still put the red one over it.
    below.Object().SetLocalPosition(below.Object().LocalPosition() + Vector3(0, 0, -500));
    auto& sprite = SceneObject::Create("Sprite").Add<SpriteRenderer>(SpriteOf(Bitmap(100, 100, {0, 0, 255})));
    const auto middle = [] { return PixelOf(Graphics::Capture(), {640, 360}); };

    sprite.Object().SetLocalPosition({0, 0, -1});
    // The sprite at z = -1 is in front of the canvas until the plane moves to -7.
    EXPECT_EQ(middle(), (Color32{0, 0, 255}));
    canvas.SetPlaneDistance(43);
    EXPECT_EQ(middle(), Red);
    // Moves the white image behind its sibling in the tree, and so on top in the picture.
    below.Object().SetSiblingIndex(1);
    EXPECT_EQ(middle(), White);
}

TEST_F(CanvasTest, GroupsFadeAndADisabledInnerCanvasHidesItsPart) {
    auto& outer = AddAt<CanvasGroup>(canvas, {{0, 0}, {200, 100}});
    outer.SetAlpha(0.5f);
    AddAt<CanvasImage>(outer, {{0, 0}, {50, 50}}).Add<CanvasGroup>().SetAlpha(0.5f);
    auto& panel = AddAt<UiRect>(canvas, {{300, 0}, {400, 100}});
    // A canvas within the canvas, whose own switch has to control the image under the same panel.
    auto& inner = panel.Add<Canvas>(CanvasSpace::World);
    AddAt<CanvasImage>(panel, {{0, 0}, {50, 50}});

    const Bitmap shown = Graphics::Capture();
    // The two groups multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(PixelOf(shown, {25, 25}).r, 64, 1);
    EXPECT_EQ(PixelOf(shown, {325, 25}), White);

    inner.SetEnabled(false);
    EXPECT_EQ(PixelOf(Graphics::Capture(), {325, 25}), Black);
}

TEST_F(CanvasTest, NestedMasksClipTurnedChildrenAndNothingAfterThem) {
    auto& outer = AddAt<CanvasMask>(canvas, {{100, 100}, {300, 300}});
    auto& diamond = AddAt<CanvasMask>(outer, {{100, -50}, {300, 150}});
    // Turns about the lower left corner at (200, 50), so the square of 200 stands on its tip and
    // reaches up to about (200, 333).
    diamond.Object().SetLocalEulerAngles({0, 0, 45});
    // Far larger than both masks, so the masks alone shape what is seen.
    AddAt<CanvasImage>(diamond, {{-500, -500}, {500, 500}});
    AddAt<CanvasImage>(canvas, {{500, 100}, {520, 120}});

    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(PixelOf(picture, {200, 180}), White);
    EXPECT_EQ(PixelOf(picture, {290, 110}), Black) << "in the outer mask, but beside the diamond";
    EXPECT_EQ(PixelOf(picture, {200, 310}), Black) << "in the diamond, but above the outer mask";
    // Drawn after the masked part and outside both masks, so it would vanish if a mask stayed in
    // force.
    EXPECT_EQ(PixelOf(picture, {510, 110}), White);
}

TEST_F(CanvasTest, ImagesAreSlicedFilledAndFitted) {
    Bitmap framed(30, 30, Red);
    framed.Overlay(Bitmap(10, 10, White), 10, 10);
    auto& bar = AddAt<CanvasImage>(canvas, {{0, 0}, {400, 100}});
    bar.SetSprite(SpriteOf(framed));
    bar.Sprite()->border = SliceBorder::All(10);
    // Cuts the finished image at x = 100. Were the frame squeezed into that quarter instead, its
    // red right border would cover x = 98.
    bar.SetFill(0.25f);
    auto& icon = AddAt<CanvasImage>(canvas, {{500, 0}, {700, 100}});
    icon.SetSprite(SpriteOf(Bitmap(8, 8, White)));
    icon.SetKeepsAspect(true);

    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(PixelOf(picture, {5, 50}), Red);
    // Without slicing, the left border would stretch to a third of the bar, and this would be red.
    EXPECT_EQ(PixelOf(picture, {98, 50}), White);
    EXPECT_EQ(PixelOf(picture, {102, 50}), Black);
    // A square sprite in 200 by 100 is drawn 100 wide and centred, from 550 to 650.
    EXPECT_EQ(PixelOf(picture, {548, 50}), Black);
    EXPECT_EQ(PixelOf(picture, {552, 50}), White);
}

/// The parts of a canvas that a change is made to once it has drawn.
struct Drawn {
    CanvasGroup& fade;
    /// Wider than the group's rectangle.
    CanvasImage& shown;
    SceneObject& hidden;
    UiRect& empty;
    /// An inactive object outside the canvas.
    SceneObject& away;
};

// One change and the red value of one pixel on either side of it. The cases below fill the fields
// by position, so their order matters.
struct CanvasChange {
    const char* name;
    Vector2 point;
    int redBefore;
    int redAfter;
    /// Destruction waits for the end of a frame.
    int frames;
    // A plain function pointer, which accepts MoveOut as well as lambdas without captures.
    void (*make)(Drawn& drawn);
};

/// It keeps its place in the world, where only a canvas that had missed the move would still draw it.
void MoveOut(Drawn& drawn) {
    drawn.shown.Object().SetParent(&drawn.away, Keep::World);
}

// Found by GoogleTest through the argument's namespace. Otherwise a failure would list the raw
// bytes of the struct.
void PrintTo(const CanvasChange& change, std::ostream* stream) {
    *stream << change.name;
}

class CanvasChanges : public CanvasTest, public testing::WithParamInterface<CanvasChange> {};

TEST_P(CanvasChanges, ShowInTheNextPicture) {
    auto& fade = AddAt<CanvasGroup>(canvas, {{0, 0}, {100, 100}});
    Drawn drawn{
        .fade = fade,
        .shown = AddAt<CanvasImage>(fade, {{0, 0}, {300, 100}}),
        .hidden = AddAt<CanvasImage>(canvas, {{400, 0}, {500, 100}}).Object(),
        .empty = AddAt<UiRect>(canvas, {{600, 0}, {700, 100}}),
        .away = SceneObject::Create("Away"),
    };
    // Both are switched off before the first picture, so that activating or moving is the change
    // under test.
    drawn.hidden.SetActive(false);
    drawn.away.SetActive(false);
    const CanvasChange& change = GetParam();
    // This capture is more than a check: the canvas has to have drawn once before the change is
    // made.
    EXPECT_NEAR(PixelOf(Graphics::Capture(), change.point).r, change.redBefore, 1);

    change.make(drawn);
    // Zero frames for most cases, so the change must show without a frame in between.
    Step(change.frames);
    EXPECT_NEAR(PixelOf(Graphics::Capture(), change.point).r, change.redAfter, 1);
}

// The mask case samples x = 250, inside the image of 300 but beyond the group's 100, where the new
// mask cuts it off. The names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasChanges,
    testing::Values(
        CanvasChange{"AnActivatedChild", {450, 50}, 0, 255, 0, [](Drawn& drawn) { drawn.hidden.SetActive(true); }},
        CanvasChange{"ADisabledElement", {50, 50}, 255, 0, 0, [](Drawn& drawn) { drawn.shown.SetEnabled(false); }},
        CanvasChange{"AnElementMovedOut", {50, 50}, 255, 0, 0, MoveOut},
        CanvasChange{"ADestroyedElement", {50, 50}, 255, 0, 1, [](Drawn& drawn) { drawn.shown.Object().Destroy(); }},
        CanvasChange{"ARemovedElement", {50, 50}, 255, 0, 1, [](Drawn& drawn) { drawn.shown.DestroyComponent(); }},
        CanvasChange{"AnAddedElement", {650, 50}, 0, 255, 0, [](Drawn& drawn) { drawn.empty.Add<CanvasImage>(); }},
        CanvasChange{"AnAddedMask", {250, 50}, 255, 0, 0, [](Drawn& drawn) { drawn.fade.Add<CanvasMask>(); }},
        CanvasChange{"AFade", {50, 50}, 255, 128, 0, [](Drawn& drawn) { drawn.fade.SetAlpha(0.5f); }}),
    [](const testing::TestParamInfo<CanvasChange>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Com::Brenmoor
