/*
 * Paints brightness profiles into the alpha of white textures and wraps each in an additive
 * material. The getters keep their material in a static, which the first call makes and later
 * calls share.
 */
#include "engine/render/Glow.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor {

namespace {

/// Full at a distance of 0 and exactly nothing from 1 on, so that no quad's edge shows.
float CoreAndHalo(float distance) {
    const float nearness = std::max(1 - distance * distance, 0.0F);
    return (0.62F * std::exp(-22 * distance * distance) + 0.42F * std::exp(-2.4F * distance)) * nearness * nearness;
}

// The rim peaks at 0.92, where the two terms add up to 0.55 + 0.45 = 1. Inside it the sixth power
// fades fast, to 1/64 at half the radius. At 1 the rim is still about 0.003, so it is cut to 0.
float Shell(float distance) {
    constexpr float Radius = 0.92F;
    const float rim = std::exp(-900 * (distance - Radius) * (distance - Radius));
    const float inner = distance < Radius ? std::pow(distance / Radius, 6.0F) : rim;
    return distance < 1 ? 0.55F * rim + 0.45F * inner : 0;
}

/// `brightness` takes a point of the square from (-1, -1) to (1, 1).
MaterialPtr Painted(int side, bool repeat, float (*brightness)(Vector2)) {
    const auto paint = [side, brightness] {
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Samples the middle of each pixel: with a side of 128 the first lies at 0.5 / 64
                // - 1 = -0.992 and the last at 0.992.
                const Vector2 point = (Vector2(x, y) + 0.5F) * (2.0F / static_cast<float>(side)) - 1.0F;
                bitmap.At(x, y) = Color32::From({1, 1, 1, brightness(point)});
            }
        }
        return bitmap;
    };
    return Material::Additive(Texture::Create(side, side, paint, {.repeat = repeat, .mipLevels = 4}));
}

} // namespace

const MaterialPtr& Glow::Dot() {
    static const MaterialPtr material = Painted(128, false, [](Vector2 at) { return CoreAndHalo(glm::length(at)); });
    return material;
}

const MaterialPtr& Glow::Beam() {
    // Only y counts, so the left and right edges match and the texture can repeat along a line.
    static const MaterialPtr material = Painted(64, true, [](Vector2 at) { return CoreAndHalo(std::abs(at.y)); });
    return material;
}

const MaterialPtr& Glow::Ring() {
    static const MaterialPtr material = Painted(256, false, [](Vector2 at) { return Shell(glm::length(at)); });
    return material;
}

} // namespace Com::Brenmoor
