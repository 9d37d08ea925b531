/*
 * Draws small scenes and checks pixels, draw order and the number of draw commands. Renderers are
 * sorted by sorting order, depth and age, then write into a batcher, whose commands are rendered
 * when a pixel is read. Tests that only need order or command counts stop after Graphics::Batch.
 * The fixture's view shows 10 pixels to a unit at its starting size, which the pixel figures rely
 * on.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/SpriteMask.h"
#include "support/engine/DrawingTest.h"

namespace Com::Brenmoor {

namespace {

constexpr Color32 Red{255, 0, 0};
constexpr Color32 Green{0, 255, 0};

class SpriteDrawing : public DrawingTest {
protected:
    // Batches the scene without rendering it, then counts the commands of the last pass.
    static std::size_t DrawCalls() {
        Graphics::Batch();
        return Graphics::Batched().passes.back().commands.size();
    }
};

/// Draws whatever a test tells it to.
class Scribble : public Renderer {
public:
    explicit Scribble(std::function<void(Batcher&)> draw) : draw(std::move(draw)) {}

    // The empty bounds do not keep the renderer from being drawn, so a test's function runs
    // regardless of what it draws.
    Bounds LocalBounds() const override { return {}; }
    void Draw(Batcher& batcher) override { draw(batcher); }

private:
    std::function<void(Batcher&)> draw;
};

TEST_F(SpriteDrawing, SortingOrderThenDistanceThenAgeDecidesWhatIsOnTop) {
    // A depth difference of 0.0001 is enough to put this block before the blue one at 0.
    auto& front = AddBlock({0, 0, -0.0001F}, {2, 2}, 0xFF0000);
    auto& back = AddBlock({0, 0, 3}, {2, 2}, 0x00FF00);
    AddBlock({0, 0, 0}, {2, 2}, 0x0000FF);
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0xFF0000));

    auto& younger = AddBlock({0, 0, -0.0001F}, {2, 2}, 0xFFFF00);
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0xFFFF00));

    younger.SetEnabled(false);
    // Sorting order outweighs depth: the nearest block now falls behind both others. Blue, nearer
    // than green, is left on top.
    front.SetSortingOrder(-1);
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0x0000FF));

    back.SetSortingOrder(300);
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0x00FF00));
}

TEST_F(SpriteDrawing, ManyRenderersKeepTheOrderOfTheRulesWhateverBytesTheirKeysDifferIn) {
    // Depths near and far from 0 and from each other, some shared, under three sorting orders.
    constexpr std::array Depths{-40.0F, -3.5F, -0.0001F, 0.0F, 0.0001F, 0.25F, 2.0F, 2.0F, 17.0F, 900.0F};
    struct Expected {
        std::int16_t order;
        float depth;
        int age;
    };
    std::vector<Expected> expected;
    std::vector<int> drawn;
    for (int age = 0; age < 300; ++age) {
        const auto order = static_cast<std::int16_t>(age % 7 == 0 ? -2 : age % 3 == 0 ? 5 : 0);
        // 7 steps through all ten depths in every ten ages, and age / 10 shifts the pattern along.
        // Age 12, for example, gives 85, so index 5 and depth 0.25.
        const float depth = Depths[(age * 7 + age / 10) % Depths.size()];
        SceneObject& object = SceneObject::Create("Item");
        object.SetPosition({0, 0, depth});
        object.Add<Scribble>([&drawn, age](Batcher&) { drawn.push_back(age); }).SetSortingOrder(order);
        expected.push_back({order, depth, age});
    }
    // Lower orders are drawn first and, within an order, farther depths first. The stable sort
    // leaves ties in order of age, which is the rule for equal depths.
    std::ranges::stable_sort(expected, [](const Expected& a, const Expected& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });

    Graphics::Batch();

    std::vector<int> ages;
    std::ranges::transform(expected, std::back_inserter(ages), &Expected::age);
    EXPECT_EQ(drawn, ages);
}

TEST_F(SpriteDrawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    AddBlock({0, 0, -10}, {8, 2}, 0xFF0000).Object().SetLayer(Layer::World);
    AddBlock({0, 0, 10}, {2, 2}, 0x00FF00).Object().SetLayer(Layer::UI);
    AddBlock({0, 4, 0}, {2, 2}, 0xFFFFFF).Object().SetLayer(Layer::BattleOverlayUI);
    camera.SetLayers(Layer::World);
    camera.SetBackground(Color::FromRgb(0x102030));
    // As a child of the first camera, the overlay looks from the same place. Its depth of 1 draws
    // it later, so green covers red although it lies farther away.
    auto& overlay = SceneObject::Create("Overlay", &camera.Object()).Add<Camera>();
    overlay.SetLayers(Layer::UI);
    overlay.SetDepth(1);

    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0x00FF00));
    EXPECT_THAT(PixelAt({3, 0, 0}), IsColor(0xFF0000));
    // The white block is on a layer that neither camera shows, which leaves the background.
    EXPECT_THAT(PixelAt({0, 4, 0}), IsColor(0x102030));

    overlay.SetDepth(-1);
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0xFF0000));
}

TEST_F(SpriteDrawing, APictureStandsUprightAndFlipsAboutItsPivot) {
    Bitmap picture(20, 20, Green);
    // The red quarter goes to the upper left of the picture. With the pivot at the lower left
    // corner and 4 units of size, it shows at y 2 to 4, and flipping mirrors it to y -4 to -2.
    picture.Overlay(Bitmap(10, 10, Red));
    auto& renderer = SceneObject::Create("Picture").Add<SpriteRenderer>(Atlas::Common().Add("Picture", picture));
    renderer.Object().SetLocalScale(Vector3(20));
    renderer.SetPivot({0, 0});

    EXPECT_THAT(PixelAt({1, 3, 0}), IsColor(0xFF0000));
    EXPECT_THAT(PixelAt({1, 1, 0}), IsColor(0x00FF00));

    renderer.SetFlipY(true);
    // Bounds must follow the flip even while the object is inactive.
    renderer.Object().SetActive(false);
    EXPECT_EQ(renderer.WorldBounds(), (Bounds{{0, -4, 0}, {4, 0, 0}}));
    renderer.Object().SetActive(true);
    EXPECT_THAT(PixelAt({1, -3, 0}), IsColor(0xFF0000));
}

TEST_F(SpriteDrawing, BlendingLeavesNoDarkFringeAndAdditiveLightOnlyAdds) {
    AddBlock({0, 0, 1}, {20, 10}, 0xFFFFFF);
    // The white pixel blends into a clear one in the middle of the block. Over white the result
    // must stay white; colour taken from the clear pixel would darken it.
    Bitmap edge(2, 1);
    edge.At(0, 0) = {255, 255, 255};
    AddBlock({0, 0, 0}, {4, 4}, 0xFFFFFF).SetSprite(Sprite::Create(Texture::Create(edge)));
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0xFFFFFF));

    AddBlock({6, 0, 0}, {2, 2}, 0x400000);
    auto& light = AddBlock({6, 0, -1}, {2, 2}, 0x00FF00);
    // At half strength, ordinary blending halves the red below from 0x40 to 0x20 and adds 0x80 of
    // green. Additive blending keeps the full 0x40.
    light.Overrides().SetColor("_TintColor", {1, 1, 1, 0.5F});
    EXPECT_THAT(PixelAt({6, 0, 0}), IsColor(0x208000));
    light.SetMaterial(Material::DefaultAdditive());
    EXPECT_THAT(PixelAt({6, 0, 0}), IsColor(0x408000));
}

TEST_F(SpriteDrawing, ANineSliceKeepsItsBorderOnWholePixels) {
    Bitmap frame(8, 8, Red);
    frame.Overlay(Bitmap(6, 6, Green), 1, 1);
    const SpritePtr sprite = Atlas::Common().Add("Frame", frame);
    sprite->border = SliceBorder::All(2);
    sprite->pixelsPerUnit = 10;
    // The block is 0.3 pixels off the grid, yet its edges have to land on pixels 50 and 149, with
    // one red pixel of border on each side.
    AddBlock({0.03F, 0, 0}, {10, 6}, 0xFFFFFF).SetSprite(sprite);

    const Bitmap screen = Graphics::Capture();
    for (const auto& [x, rgb] :
         {std::pair{49, 0}, {50, 0xFF0000}, {51, 0x00FF00}, {148, 0x00FF00}, {149, 0xFF0000}, {150, 0}}) {
        EXPECT_THAT(screen.At(x, 50), IsColor(rgb)) << "at x = " << x;
    }
}

TEST_F(SpriteDrawing, AnAtlasBatchesItsSpritesAndPaintsThemOnlyWhenRasterised) {
    Atlas atlas(64);
    int painted = 0;
    const auto add = [&](float x, Color32 color) -> SpriteRenderer& {
        auto& block = AddBlock({x, 0, 0}, {2, 2}, 0xFFFFFF);
        // The size is given up front, so places can be assigned without painting. The counter
        // shows when the function really runs.
        block.SetSprite(atlas.Add("", 22, 22, [&painted, color] { return ++painted, Bitmap(22, 22, color); }));
        return block;
    };
    add(-8, Red);
    auto& second = add(-4, Green);
    add(0, Red);
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(painted, 0);
    // This point lies just inside the block's corner, where colour from a neighbour on the atlas
    // page would show first.
    EXPECT_THAT(PixelAt({-4.95F, 0.95F, 0}), IsColor(0x00FF00));

    // A page of 64 holds two pictures of 22 in each direction, as three would need 66. The fourth
    // still fits and the fifth does not.
    add(4, Green);
    add(8, Red);
    EXPECT_EQ(DrawCalls(), 2) << "The fifth picture opens another page";
    EXPECT_THAT(PixelAt({4, 0, 0}), IsColor(0x00FF00));
    EXPECT_THAT(PixelAt({8, 0, 0}), IsColor(0xFF0000));
    // Each picture was painted once, although the scene has been rendered several times.
    EXPECT_EQ(painted, 5);

    second.Overrides().SetColor("_Color", Color::Black());
    EXPECT_THAT(PixelAt({-4, 0, 0}), IsColor(0));
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0xFF0000)) << "An override must not reach the next renderer";
}

TEST_F(SpriteDrawing, AMaskClipsOnlyItsOwnBranch) {
    SceneObject& list = SceneObject::Create("List");
    auto& mask = SceneObject::Create("Mask", &list).Add<SpriteMask>(Vector2(4, 4));
    auto& row = AddBlock({0, 0, 0}, {18, 8}, 0xFF0000, &SceneObject::Create("Content", &list));
    // This mask covers the whole row but hangs under another parent, so it must not let any more
    // of the row show.
    SceneObject::Create("Another list's mask", &SceneObject::Create("Another list")).Add<SpriteMask>(Vector2(20, 10));

    row.SetMasking(Masking::Inside);
    EXPECT_THAT(PixelAt({1.8F, 1.8F, 0}), IsColor(0xFF0000));
    EXPECT_THAT(PixelAt({2.4F, 0, 0}), IsColor(0));

    // Turned by 45 degrees, the square reaches 2.83 along the axes but only 2 along the diagonals.
    // The point at 1.8, 1.8 is 2.55 out and drops off, while 2.4 on the axis comes in.
    mask.Object().SetEulerAngles({0, 0, 45});
    EXPECT_THAT(PixelAt({1.8F, 1.8F, 0}), IsColor(0));
    EXPECT_THAT(PixelAt({2.4F, 0, 0}), IsColor(0xFF0000));

    row.SetMasking(Masking::Outside);
    EXPECT_THAT(PixelAt({1.8F, 1.8F, 0}), IsColor(0xFF0000));
    EXPECT_THAT(PixelAt({2.4F, 0, 0}), IsColor(0));

    Bitmap leftHalf(2, 1);
    // With a sprite as its shape, the mask lets the row through where the picture is opaque, here
    // on the left.
    leftHalf.At(0, 0) = Red;
    mask.Object().SetEulerAngles({0, 0, 0});
    mask.SetShape(Sprite::Create(Texture::Create(leftHalf)));
    row.SetMasking(Masking::Inside);
    EXPECT_THAT(PixelAt({-1, 0, 0}), IsColor(0xFF0000));
    EXPECT_THAT(PixelAt({1, 0, 0}), IsColor(0));

    // The row now covers y 3 to 11 and the mask ends at 2, so nothing is left to draw.
    row.Object().SetLocalPosition({0, 7, 0});
    EXPECT_EQ(DrawCalls(), 0) << "A row that is scrolled away costs nothing";
}

TEST_F(SpriteDrawing, ClipsNestAndAFailingRendererLeavesNoneBehind) {
    SceneObject::Create("Clipped").Add<Scribble>([this](Batcher& batcher) {
        const Matrix4 turned = glm::mat4_cast(glm::angleAxis(glm::radians(45.0F), Vector3(0, 0, 1)));
        batcher.PushClip(Matrix4(1), {{0, -5}, {10, 5}});
        // The second clip narrows the first instead of replacing it: -1, 0 lies inside the turned
        // square but is still cut off by the first clip's left edge at 0.
        batcher.PushClip(turned, {{-2, -2}, {2, 2}});
        batcher.AddSprite(Matrix4(1), *white, {{-10, -5}, {10, 5}}, Color::FromRgb(0xFF0000));
        batcher.PopClip();
        batcher.AddSprite(Matrix4(1), *white, {{-10, 4}, {10, 5}}, Color::FromRgb(0x00FF00));
        // Thrown while the first clip is still pushed. What was added before must still appear,
        // and the clip must not carry over to the blue block, which is nearer and so drawn
        // afterwards.
        throw std::runtime_error("Out of ink");
    });
    AddBlock({-8, 0, -1}, {1, 1}, 0x0000FF);

    EXPECT_THAT(PixelAt({1, 0, 0}), IsColor(0xFF0000));
    EXPECT_THAT(PixelAt({-1, 0, 0}), IsColor(0));
    EXPECT_THAT(PixelAt({1.8F, 1.8F, 0}), IsColor(0));
    EXPECT_THAT(PixelAt({8, 4.5F, 0}), IsColor(0x00FF00));
    EXPECT_THAT(PixelAt({-8, 4.5F, 0}), IsColor(0));
    EXPECT_THAT(PixelAt({-8, 0, 0}), IsColor(0x0000FF));
    ExpectError("Out of ink");
}

TEST_F(SpriteDrawing, EdgesAreSmoothAndThePictureFollowsTheScreensSize) {
    AddBlock({0.05F, 0, 0}, {2, 2}, 0xFFFFFF);
    // The edge at 1.05 runs through the middle of a pixel that spans 1.0 to 1.1, so half of the
    // white remains.
    EXPECT_THAT(PixelAt({1.05F, 0, 0}), IsColor(0x808080));

    Display::SetSize(400, 300);
    Display::SetSafeInsets({.left = 30, .top = 10});
    const Bitmap screen = Graphics::Capture();
    // The height still shows 10 units, now at 30 pixels each. The block ends at 200 + 1.05 × 30 =
    // 231.5, so x 225 is inside; at the old scale it would have ended at 210.
    EXPECT_THAT(screen.At(225, 125), IsColor(0xFFFFFF));
    EXPECT_THAT(screen.At(399, 299), IsColor(0));
    // Insets shrink the area from the left and the top, with y counted from the bottom: 300 - 10 =
    // 290.
    EXPECT_EQ(Display::SafeArea(), (Rect{{30, 0}, {400, 290}}));
    // 390 + 20 passes the width of 400, and such a capture throws instead of being cut short.
    EXPECT_THROW(Graphics::Capture(390, 0, 20, 20), std::out_of_range);
}

TEST_F(SpriteDrawing, TheMipLimitBlursOnlyReducibleTextures) {
    Bitmap stripes(2, 2, Red);
    stripes.Overlay(Bitmap(1, 2, Green));
    for (const bool reducible : {false, true}) {
        AddBlock({0, reducible ? 2 : -2, 0}, {8, 2}, 0xFFFFFF)
            .SetSprite(Sprite::Create(Texture::Create(stripes, {.mipLevels = 1, .reducible = reducible})));
    }
    EXPECT_THAT(PixelAt({3, 2, 0}), IsColor(0xFF0000));
    // The limit goes beyond the one smaller level the texture has, so that level is used. It
    // averages the red and green halves to 0x808000, while the texture that is not reducible keeps
    // its stripes.
    Graphics::SetTextureMipLimit(3);
    EXPECT_THAT(PixelAt({3, 2, 0}), IsColor(0x808000));
    EXPECT_THAT(PixelAt({3, -2, 0}), IsColor(0xFF0000));
}

TEST_F(SpriteDrawing, ADistanceFieldStaysSharpWhenMagnified) {
    Bitmap ramp(2, 1);
    ramp.At(0, 0) = {255, 255, 255};
    auto& shape = AddBlock({0, 0, 0}, {16, 4}, 0xFF0000);
    shape.SetSprite(Sprite::Create(Texture::Create(ramp)));
    shape.SetMaterial(Material::DistanceField());
    // Stretched over 16 units, the alpha falls slowly and passes one half at x 0. Plain filtering
    // would give about half red at both points; the distance field material cuts sharply between
    // them.
    EXPECT_THAT(PixelAt({-0.25F, 0, 0}), IsColor(0xFF0000));
    EXPECT_THAT(PixelAt({0.25F, 0, 0}), IsColor(0));

    // The glow reaches past the shape's edge, so the point that was empty before lights up.
    shape.Overrides().SetFloat("_GlowAmount", 1);
    EXPECT_GT(PixelAt({0.25F, 0, 0}).r, 128);
}

} // namespace

} // namespace Com::Brenmoor
