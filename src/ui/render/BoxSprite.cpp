/*
 * Lays a highlight over a background of the same box and turns it so that its strip follows the
 * chosen side. UpdateTint can run alone when only colours change. Neither method does anything
 * until both pictures are set.
 */
#include "ui/render/BoxSprite.h"

#include "base/EnumNames.h"
#include "engine/canvas/UiRect.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float FaintestHighlight = 0.01F;
constexpr float HighlightDepth = -0.05F;

} // namespace

float BoxSprite::HighlightRotation() const {
    // Indexed by the enum's value, so the order has to stay Top, Left, Bottom, Right.
    constexpr std::array Degrees{0.0F, 90.0F, 180.0F, -90.0F};
    return Degrees.at(ToUnderlying(highlightDirection));
}

void BoxSprite::Reload() {
    if (!background || !highlight) {
        return;
    }
    UpdateTint();
    const bool isSideways =
        highlightDirection == HighlightDirection::Left || highlightDirection == HighlightDirection::Right;
    background->Area().SetSize({width, height});
    // A quarter turn swaps the sides: for a box of 200 by 50 the highlight is 50 by 200 before it
    // is turned.
    highlight->Area().SetSize(isSideways ? Vector2(height, width) : Vector2(width, height));
    highlight->Object().SetLocalPosition({0, 0, HighlightDepth});
    highlight->Object().SetLocalEulerAngles({0, 0, HighlightRotation()});
}

void BoxSprite::UpdateTint() {
    if (background && highlight) {
        highlight->SetVisible(tint.a > FaintestHighlight);
        highlight->SetColor(tint.WithAlpha(tint.a * background->Color().a));
    }
}

} // namespace Com::Brenmoor::Talvane
