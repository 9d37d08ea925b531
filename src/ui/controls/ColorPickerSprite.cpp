/*
 * Turns a tap into the colour of one texel. The tap becomes a ray from the camera that saw it,
 * then a point on the picture, a share of its rectangle and at last a texel of the sprite.
 */
#include "ui/controls/ColorPickerSprite.h"

#include "base/Numbers.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/input/InputCamera.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Keeps the index between 1 and the last texel: of 64 texels, a share of 0.5 gives 32, 1 gives 63
// and 0 gives 1.
int TexelAt(float share, float texels) {
    return std::max(1, FloorToInt(std::min(share * texels, texels - 1)));
}

} // namespace

void ColorPickerSprite::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, &ColorPickerSprite::Input_OnClick);
}

void ColorPickerSprite::Input_OnClick(InputElement&, const InputItem& item) {
    const Picture& picture = *Get<Picture>();
    const UiRect& area = picture.Area();
    const auto point = area.PointSeenBy(item.inputCamera->Parent().ViewportRay(Vector2(item.CurrentPosition())));
    // The point must be tested before it is dereferenced, as the ray may miss the picture.
    if (!picture.Sprite() || !point || !area.ContainsWorldPoint(*point)) {
        return;
    }
    const Sprite& sprite = *picture.Sprite();
    const Texture& texture = *sprite.texture;
    const Vector2 share = (Vector2(Object().WorldToLocal(*point)) - area.LocalRect().min) / area.Size();
    // The sprite may be one part of a larger texture: a `uvMin.x` of 0.25 in a width of 256 starts
    // it at texel 64.
    const Vector2 corner = sprite.uvMin * Vector2(texture.Width(), texture.Height());
    SelectedColor(texture.Pixel(RoundToInt(corner.x) + TexelAt(share.x, sprite.texels.x),
                                RoundToInt(corner.y) + TexelAt(share.y, sprite.texels.y)));
}

} // namespace Com::Brenmoor::Talvane
