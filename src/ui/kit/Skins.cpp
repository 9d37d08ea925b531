/*
 * Computes the pictures behind the interface's skins texel by texel. SpriteOf keeps one sprite per
 * skin; on the first request it takes the skin's Recipe from RecipeOf and hands Atlas a painter
 * that runs Paint. Paint asks ColorAt for the colour at each texel's centre, and ColorAt builds
 * glow, line and soft edge from the single distance that Depth returns. Recipes and points are in
 * canvas pixels, bitmaps and sprite borders in texels.
 */
#include "ui/kit/Skins.h"

#include "engine/render/Atlas.h"
#include "ui/kit/Theme.h"

#include <map>

namespace Com::Brenmoor::Talvane::Kit {
namespace {

/// Twice the canvas's resolution, so that lines stay sharp on a large screen.
constexpr float TexelsPerPixel = 2;

enum class Shape { Cut, Round, Hexagon, Pointer };

/// A skin as a filled shape with a line along its edge and a glow that fades inwards from it.
struct Recipe {
    Shape shape = Shape::Cut;
    /// The side of the square picture, and the size of its top and bottom corners.
    float side = 48;
    float topCorner = 0;
    // Falls back to the member above, as bottom does below: a recipe that names only topCorner
    // gets four equal corners, so square lower ones need an explicit 0.
    float bottomCorner = topCorner;
    /// The margin that is not stretched; none for a picture that is scaled as a whole.
    float slice = 0;
    Color top = Color::Clear();
    Color bottom = top;
    Color line = Color::Clear();
    float lineWidth = 1.5F;
    Color glow = Color::Clear();
    float glowWidth = 12;
    /// The width over which the edge itself fades.
    float softness = 1 / TexelsPerPixel;
};

// The light first takes on the ground's alpha, so mixing shifts the colour but leaves the ground
// as see-through as before.
constexpr Color Mix(Color ground, Color light, float share) {
    return Lerp(ground, light.WithAlpha(ground.a), share);
}

// One strength drives the whole button. At 0.4, as for DangerButton, the light's share is 0.4 at
// the top, 0.18 at the bottom and 0.86 in the line, and the glow's alpha is 0.2.
constexpr Recipe ButtonRecipe(Color light, float strength) {
    return {.topCorner = 10,
            .slice = 14,
            .top = Mix(Theme::Raised, light, strength),
            .bottom = Mix(Theme::Raised, light, strength * 0.45F),
            .line = Mix(Theme::Line, light, 0.3F + strength * 1.4F),
            .glow = light.WithAlpha(strength * 0.5F)};
}

// A slice must reach past the corners and the glow, or stretching would distort them. Window has
// corners of 20, a glow of 32 and a slice of 40, which leaves 96 - 2 * 40 = 16 pixels to stretch.
Recipe RecipeOf(Skin skin) {
    using namespace Theme;
    constexpr Color White = Color::White();
    switch (skin) {
    case Skin::Window:
        return {.side = 96,
                .topCorner = 20,
                .slice = 40,
                .top = Panel.WithAlpha(0.98F),
                .bottom = Mix(Panel, Space, 0.45F).WithAlpha(0.98F),
                .line = Mix(Line, Accent, 0.25F),
                .glow = Accent.WithAlpha(0.1F),
                .glowWidth = 32};
    case Skin::Header:
        return {.side = 64,
                .topCorner = 20,
                .bottomCorner = 0,
                .slice = 24,
                .top = Mix(Raised, Accent, 0.16F),
                .bottom = Raised,
                .line = Mix(Line, Accent, 0.25F)};
    case Skin::Panel:
        return {.topCorner = 12, .slice = 20, .top = Panel, .line = Line, .glow = Accent.WithAlpha(0.07F)};
    case Skin::Card:
        return {.topCorner = 10, .slice = 14, .top = Raised, .bottom = Mix(Raised, Space, 0.25F), .line = Line};
    case Skin::Well:
        return {.topCorner = 8, .slice = 12, .top = Space.WithAlpha(0.7F), .line = Line.WithAlpha(0.7F)};
    case Skin::Field:
        return {.topCorner = 10, .slice = 14, .top = Space.WithAlpha(0.85F), .line = Mix(Line, Muted, 0.3F)};
    case Skin::Bubble:
        return {.topCorner = 6,
                .slice = 14,
                .top = Mix(Raised, Accent, 0.08F),
                .bottom = Raised,
                .line = Mix(Line, Accent, 0.7F)};
    case Skin::Button:
        return ButtonRecipe(Muted, 0.18F);
    case Skin::PrimaryButton:
        return ButtonRecipe(Accent, 0.52F);
    case Skin::DangerButton:
        return ButtonRecipe(Danger, 0.4F);
    case Skin::Pressed:
        return {.topCorner = 10, .slice = 14, .top = Space.WithAlpha(0.45F), .line = Text};
    case Skin::Glow:
        return {.topCorner = 10,
                .slice = 20,
                .line = Accent,
                .lineWidth = 2.5F,
                .glow = Accent.WithAlpha(0.4F),
                .glowWidth = 16};
    case Skin::Tab:
        return {.topCorner = 10,
                .bottomCorner = 0,
                .slice = 12,
                .top = Accent.WithAlpha(0.05F),
                .bottom = Accent.WithAlpha(0.3F)};
    case Skin::Underline:
        return {.side = 8, .top = Accent};
    case Skin::Shade:
        return {.side = 8, .slice = 2, .top = Space.WithAlpha(0.72F)};
    case Skin::Flat:
        return {.side = 8, .top = White};
    case Skin::Plate:
        return {.side = 16, .topCorner = 4, .slice = 5, .top = White};
    case Skin::Outline:
        return {.topCorner = 10, .slice = 14, .line = White, .lineWidth = 2};
    case Skin::Pill:
        return {.shape = Shape::Round, .side = 34, .topCorner = 16, .slice = 16, .top = White};
    case Skin::Disc:
        // A corner of half the side makes the four arcs meet in a full circle.
        return {.shape = Shape::Round, .topCorner = 24, .top = White};
    case Skin::Ring:
        return {.shape = Shape::Round, .topCorner = 24, .line = White, .lineWidth = 3};
    case Skin::Hexagon:
        return {.shape = Shape::Hexagon, .side = 64, .top = White};
    case Skin::Pointer:
        return {.shape = Shape::Pointer, .side = 26, .top = White};
    case Skin::Pip:
        return {.side = 16, .topCorner = 3, .slice = 5, .top = White.WithAlpha(0.22F), .line = White.WithAlpha(0.6F)};
    case Skin::Halo:
        break;
    }
    return {.shape = Shape::Round, .side = 64, .topCorner = 32, .top = White, .softness = 32};
}

/// How far inside the shape a point lies. The point is measured from the centre, y down.
float Depth(const Recipe& recipe, float x, float y) {
    const float half = recipe.side / 2;
    const float corner = y < 0 ? recipe.topCorner : recipe.bottomCorner;
    const float fromSide = half - std::abs(x);
    const float fromEnd = half - std::abs(y);
    if (recipe.shape == Shape::Hexagon) {
        constexpr float Cos30 = std::numbers::sqrt3_v<float> / 2;
        // The hexagon stands on a point: its tips lie at half the side above and below the centre,
        // its upright sides at 0.87 of that to the left and right.
        return half * Cos30 - std::max(std::abs(x), std::abs(x) / 2 + std::abs(y) * Cos30);
    }
    if (recipe.shape == Shape::Pointer) {
        // The flat side runs through the centre and the tip touches the bottom edge; with a side
        // of 26 the tip is at y = 13.
        return std::min(y, (fromSide - y) / std::numbers::sqrt2_v<float>);
    }
    if (recipe.shape == Shape::Round && fromSide < corner && fromEnd < corner) {
        return corner - std::hypot(corner - fromSide, corner - fromEnd);
    }
    // The cut takes the corner's length off both sides: with a corner of 10, the point 10 from the
    // end and 0 from the side gives 0, so it is on the edge.
    const float fromCut = (fromSide + fromEnd - corner) / std::numbers::sqrt2_v<float>;
    return std::min({fromSide, fromEnd, recipe.shape == Shape::Cut ? fromCut : half});
}

Color Over(Color upper, float coverage, Color lower) {
    const float upperAlpha = upper.a * Clamp01(coverage);
    const float alpha = upperAlpha + lower.a * (1 - upperAlpha);
    return Lerp(lower, upper, Ratio(upperAlpha, alpha)).WithAlpha(alpha);
}

Color ColorAt(const Recipe& recipe, float x, float y) {
    const float depth = Depth(recipe, x, y);
    const float glow = Clamp01(1 - depth / recipe.glowWidth);
    // The gradient spans only the part between the slices, for a Button from 14 to 34 of its 48
    // pixels.
    Color color =
        Lerp(recipe.top, recipe.bottom, InverseLerp(recipe.slice, recipe.side - recipe.slice, y + recipe.side / 2));
    color = Over(recipe.glow, glow * glow, color);
    // The line goes over the glow and ends in a ramp one texel wide: a width of 1.5 is solid to a
    // depth of 1.25 and gone at 1.75.
    color = Over(recipe.line, (recipe.lineWidth - depth) * TexelsPerPixel + 0.5F, color);
    // Applied last, so that fill, glow and line all fade together at the rim. With the default
    // softness, coverage is half at depth 0 and full at 0.25; Halo's softness of 32 spreads the
    // fade to its centre.
    const float coverage = Clamp01((depth + 0.5F / TexelsPerPixel) / recipe.softness);
    return color.WithAlpha(color.a * (recipe.softness > 1 ? coverage * coverage : coverage));
}

Bitmap Paint(const Recipe& recipe, int texels) {
    const auto toPixels = [&](int texel) {
        // Sampling at texel centres keeps the picture symmetric: with a side of 48, texels 0 and
        // 95 lie at -23.75 and 23.75.
        return (static_cast<float>(texel) + 0.5F) / TexelsPerPixel - recipe.side / 2;
    };
    Bitmap bitmap(texels, texels);
    for (int y = 0; y < texels; ++y) {
        for (int x = 0; x < texels; ++x) {
            bitmap.At(x, y) = Color32::From(ColorAt(recipe, toPixels(x), toPixels(y)));
        }
    }
    return bitmap;
}

} // namespace

const std::shared_ptr<Sprite>& SpriteOf(Skin skin) {
    static std::map<Skin, SpritePtr> sprites;
    // A reference into the map, so the assignment below fills the cache; later insertions into a
    // std::map leave it and the returned reference valid.
    SpritePtr& sprite = sprites[skin];
    if (!sprite) {
        const Recipe recipe = RecipeOf(skin);
        const int texels = RoundToInt(recipe.side * TexelsPerPixel);
        sprite = Atlas::Common().Add("Skin", texels, texels, [recipe, texels] { return Paint(recipe, texels); });
        sprite->border = SliceBorder::All(recipe.slice * TexelsPerPixel);
        // Scaled like the bitmap, so the doubled resolution does not double the size on the
        // canvas.
        sprite->pixelsPerUnit = Theme::PixelsPerUnit * TexelsPerPixel;
    }
    return sprite;
}

} // namespace Com::Brenmoor::Talvane::Kit
