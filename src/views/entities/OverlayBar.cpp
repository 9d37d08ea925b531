/*
 * Builds a bar from two block sprites, a track and a fill that is its child, so hiding or moving
 * the track takes the fill along. The fill's x scale is the only record of the fraction.
 */
#include "views/entities/OverlayBar.h"

#include "engine/render/SpriteRenderer.h"
#include "ui/kit/Theme.h"
#include "views/entities/MarkerSprites.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float Rim = 0.012F;
constexpr float TrackOpacity = 0.7F;
constexpr float FillDepth = -0.01F;

} // namespace

OverlayBar::OverlayBar(SceneObject& parent, float y, Color color)
    : track(SceneObject::Create("Track", &parent)), fill(SceneObject::Create("Fill", track.Get())) {
    track->SetLocalPosition({0, y, 0});
    SpriteRenderer& back = track->Add<SpriteRenderer>(MarkerSprites::Block());
    back.SetSize(Size + 2 * Rim);
    back.SetTint(Kit::Theme::Line.WithAlpha(TrackOpacity));

    // The fill hangs by its left edge, so scaling shortens it from the right. At 0.5 it runs from
    // -0.31 to 0.
    fill->SetLocalPosition({-Size.x / 2, 0, FillDepth});
    SpriteRenderer& front = fill->Add<SpriteRenderer>(MarkerSprites::Block());
    front.SetSize(Size);
    front.SetPivot({0, 0.5F});
    front.SetTint(color);
}

void OverlayBar::Set(bool shown, float fraction) {
    track->SetActive(shown);
    // Compares the clamped value, so a steady 1.4 is stored once as 1 and not written again.
    if (Clamp01(fraction) != Fraction()) {
        fill->SetLocalScale({Clamp01(fraction), 1, 1});
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
