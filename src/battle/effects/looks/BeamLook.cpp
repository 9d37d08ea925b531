/*
 * Paints the light of a beam into a small texture and hands out lines that show it, and gives
 * moving objects a fading trail. Heat yields the brightness of a pattern at one point, Paint turns
 * it into pixels, and BeamLook puts the bitmap into a material that its lines share. Trails take a
 * stock glow instead. Sorting orders put trails lowest, then beams, then bursts.
 */
#include "battle/effects/looks/BeamLook.h"

#include "battle/effects/looks/Burst.h"
#include "engine/render/Glow.h"
#include "engine/render/Noise.h"
#include "engine/render/TrailRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr int TextureLength = 128;
constexpr int TextureWidth = 32;
constexpr std::int16_t TrailOrder = 10;
constexpr float TrailSpacing = 1.5F;
constexpr float TrailOpacity = 0.85F;
constexpr float HaloPerCore = 1.6F;

/// Light from 0 to about 1.5, where anything above a half starts to turn white. `u` runs from 0 to 1 along the beam,
/// and `v` from -1 to 1 across it.
float Heat(BeamPattern pattern, float u, float v) {
    const float wave = std::sin(u * 2 * Pi);
    const float halo = 0.32F * Bell(v, 0.5F);
    switch (pattern) {
    case BeamPattern::Plain:
        return halo + Bell(v, 0.16F);
    case BeamPattern::Pulses:
        return halo * 0.7F + Bell(v, 0.1F) * 0.4F + Bell(u - 0.5F, 0.2F) * Bell(v, 0.36F);
    case BeamPattern::Helix:
        // Two strands half a wave apart: they cross at u = 0 and 0.5, and at u = 0.25 they are
        // furthest apart, at v = 0.5 and -0.5.
        return halo + 0.62F * (Bell(v - 0.5F * wave, 0.13F) + Bell(v + 0.5F * wave, 0.13F));
    case BeamPattern::Plasma: {
        const float drift = Noise::Fractal(u * 4, v * 1.5F + 2, 3, 4);
        return halo + Bell(v + drift * 0.8F, 0.26F) * (0.75F + drift);
    }
    case BeamPattern::Coils:
        return halo * 0.6F + Bell(v, 0.11F) * 1.1F + 0.7F * Bell(u - 0.5F + v * v * 0.22F, 0.07F) * Bell(v, 0.85F);
    case BeamPattern::Arcs: {
        const auto arc = [u, v](int seed) { return Bell(v - 1.3F * Noise::Fractal(u * 4, 0.4F, 3, 4, seed), 0.1F); };
        return halo * 0.7F + arc(1) * 0.9F + arc(2) * 0.55F;
    }
    case BeamPattern::Lance:
        return (halo + Bell(v, 0.26F * (1 - u) + 0.05F)) * InverseLerp(1, 0.45F, u) * InverseLerp(0, 0.03F, u) * 1.1F;
    case BeamPattern::Pellets: {
        // Points of equal `ray` lie on a straight line from just behind the muzzle, so the streaks
        // spread out like shot. The 0.08 also keeps the divisor above zero at u = 0.
        const float ray = v / (u + 0.08F);
        const float streaks = Clamp01(Noise::Fractal(ray * 7 + 20, u * 3, 2) * 3.5F);
        return (0.22F + streaks * 0.85F) * Bell(ray, 0.65F) * InverseLerp(1, 0.4F, u);
    }
    }
    return 0;
}

Bitmap Paint(BeamPattern pattern, Color color) {
    Bitmap bitmap(TextureLength, TextureWidth);
    for (int y = 0; y < TextureWidth; ++y) {
        const float v = Ratio(2 * y + 1, TextureWidth) - 1;
        for (int x = 0; x < TextureLength; ++x) {
            // Takes the light down to almost nothing in the outermost rows, at v = -0.97 and 0.97,
            // so the band shows no hard edge.
            const float heat = Heat(pattern, Ratio(x, TextureLength), v) * InverseLerp(0.97F, 0.75F, std::abs(v));
            // At heat 1 the colour is 0.44 of the way to white, and at 1.5 it is 0.99.
            bitmap.At(x, y) = Color32::From(Lerp(color, Color::White(), (heat - 0.6F) * 1.1F).WithAlpha(heat * 1.3F));
        }
    }
    return bitmap;
}

/// Light adds up in any order, so each look takes an order of its own and its lines follow each other.
std::int16_t NextOrder() {
    static int looks = 0;
    // Gives 11 to 99, between the trails at 10 and the bursts at 100. The 90th look starts over at
    // 11.
    return static_cast<std::int16_t>(TrailOrder + 1 + looks++ % (Burst::Order - TrailOrder - 1));
}

} // namespace

BeamLook::BeamLook(BeamPattern pattern, std::uint32_t color, float width, float repeats, float exposure)
    : width(width), order(NextOrder()) {
    const auto paint = [pattern, color] { return Paint(pattern, Color::FromRgb(color)); };
    material =
        Material::Additive(Texture::Create(TextureLength, TextureWidth, paint, {.repeat = true, .mipLevels = 2}));
    material->SetTiling({repeats, 1});
    material->SetColor("_Color", Color::White().Scaled(exposure));
}

LineRenderer& BeamLook::AddTo(SceneObject& parent, std::vector<Vector3> localPoints) const {
    LineRenderer& line = SceneObject::Create("Beam", &parent).Add<LineRenderer>();
    line.SetMaterial(material);
    line.SetSortingOrder(order);
    line.SetWidth(width);
    // Must come before the points are moved out of the vector that is tested here.
    line.SetWorldSpace(localPoints.empty());
    line.SetPoints(std::move(localPoints));
    return line;
}

void TrailLook::AddTo(SceneObject& object) const {
    if (width <= 0) {
        return;
    }
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.SetMaterial(Glow::Beam());
    trail.SetSortingOrder(TrailOrder);
    trail.SetLifetime(seconds);
    trail.SetSpacing(TrailSpacing);
    // A trail of width 2 starts at 3.2 and narrows to 2.
    trail.SetStartWidth(width * HaloPerCore);
    trail.SetEndWidth(width);
    trail.SetStartColor(Color::FromRgb(color, TrailOpacity));
    trail.SetEndColor(Color::FromRgb(color, 0));
}

} // namespace Com::Brenmoor::Talvane::Battles
