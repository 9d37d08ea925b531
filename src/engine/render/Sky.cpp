#include "engine/render/Sky.h"

#include "engine/render/Batcher.h"
#include "engine/render/Glow.h"
#include "engine/render/Noise.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>
#include <random>

namespace Com::Brenmoor {

namespace {

/// The sky repeats after this many screen heights, which is more than the widest screen shows.
constexpr float TileSize = 2.6F;
constexpr int NebulaSide = 512;
constexpr int StarCount = 3200;
/// How far the nebula slides for each unit that the camera moves, in tiles.
constexpr float Parallax = 0.00004F;

struct Star {
    /// Within the tile, from 0 to 1.
    Vector2 position;
    /// In screen heights.
    float radius;
    /// How much faster than the nebula it slides when the camera moves.
    float nearness;
    Color32 color;
    bool hasSpikes;
};

/// The densities of the haze, the filaments and the second gas at a point of the tile.
Vector3 CloudsAt(Vector2 point) {
    const auto fractal = [](Vector2 at, int cells, int octaves, int seed) {
        return Noise::Fractal(at.x * static_cast<float>(cells), at.y * static_cast<float>(cells), octaves, cells, seed);
    };
    // Bending the coordinates draws round blobs out into wisps.
    const Vector2 bend(fractal(point, 4, 3, 1), fractal(point, 4, 3, 2));
    const Vector2 bent = point + 0.13F * bend;
    const float mass = fractal(bent, 4, 2, 3);
    const float detail = fractal(bent, 16, 5, 4);

    const float haze = glm::smoothstep(-0.22F, 0.42F, mass + 0.42F * detail);
    const float filaments = haze * haze * glm::smoothstep(-0.12F, 0.42F, detail + 0.25F * mass);
    const float secondGas = glm::smoothstep(-0.06F, 0.42F, bend.x - 0.35F * mass + 0.34F * detail);
    return {haze, filaments, secondGas};
}

Bitmap BakeNebula() {
    constexpr int Threads = 4;
    Bitmap bitmap(NebulaSide, NebulaSide);
    const auto bakeRows = [&bitmap](int firstRow) {
        for (int y = firstRow; y < NebulaSide; y += Threads) {
            for (int x = 0; x < NebulaSide; ++x) {
                const Vector3 stored = glm::sqrt(CloudsAt(Vector2(x, y) / static_cast<float>(NebulaSide)));
                bitmap.At(x, y) = Color32::From({stored.x, stored.y, stored.z, 1});
            }
        }
    };
    std::vector<std::future<void>> bakers;
    for (int thread = 0; thread < Threads; ++thread) {
        bakers.push_back(std::async(std::launch::async, bakeRows, thread));
    }
    std::ranges::for_each(bakers, &std::future<void>::get);
    return bitmap;
}

std::vector<Star> ScatterStars() {
    const Color cool{0.66F, 0.8F, 1.0F, 1};
    const Color warm{1.0F, 0.86F, 0.7F, 1};
    std::mt19937 dice(11);
    const auto roll = [&dice] { return std::uniform_real_distribution<float>()(dice); };

    std::vector<Star> stars(StarCount);
    for (Star& star : stars) {
        // Most stars are faint, and only a handful are brilliant.
        const float rank = roll();
        const float brilliance = std::pow(rank, 90.0F);
        star.position = {roll(), roll()};
        star.radius = 0.0026F + 0.003F * std::pow(rank, 6.0F) + 0.011F * brilliance;
        star.nearness = 1.3F + 2.5F * rank * rank;
        star.hasSpikes = brilliance > 0.62F;
        Color color = Lerp(cool, warm, std::pow(roll(), 2.0F));
        color.a = 0.28F + 0.72F * rank * rank;
        star.color = Color32::From(color);
    }
    return stars;
}

/// How far the camera's heading slides the sky, in tiles. A full turn is a whole number of them, so there is no seam.
Vector2 TurnOf(const CameraView& camera) {
    const Vector3& forward = camera.forward;
    const Vector2 angles(std::atan2(forward.x, forward.z), std::asin(std::clamp(forward.y, -1.0F, 1.0F)));
    return angles / (2 * std::numbers::pi_v<float>);
}

void DrawStars(Batcher& batcher, Vector2 turn, Vector2 drift, Vector2 tilesSeen) {
    constexpr float SpikeLength = 2.6F;
    constexpr float SpikeWidth = 0.16F;
    static const std::vector<Star> stars = ScatterStars();

    const Vector2 pixelSize = batcher.View().pixelSize;
    const Vector2 screenHeight(2 * pixelSize.y / pixelSize.x, 2);
    batcher.Use(Glow::Dot());
    for (const Star& star : stars) {
        const Vector2 centre = (glm::fract(star.position - turn - drift * star.nearness) - 0.5F) / tilesSeen * 2.0F;
        const auto add = [&](Vector2 stretch) {
            const Vector2 half = screenHeight * star.radius * stretch;
            batcher.AddQuad(Matrix4(1), {centre - half, centre + half}, {0, 0}, {1, 1}, star.color);
        };
        const Vector2 reach = 1.0F + screenHeight * star.radius * SpikeLength;
        if (std::abs(centre.x) > reach.x || std::abs(centre.y) > reach.y) {
            continue;
        }
        add({1, 1});
        if (star.hasSpikes) {
            add({SpikeLength, SpikeWidth});
            add({SpikeWidth, SpikeLength});
        }
    }
}

} // namespace

const MaterialPtr& Sky::Material() {
    static const MaterialPtr material = [] {
        auto nebula = std::make_shared<Brenmoor::Material>("Nebula", BlendMode::Replace);
        nebula->SetTexture(Material::MainTexture,
                           Texture::Create(NebulaSide, NebulaSide, BakeNebula, {.repeat = true}));
        nebula->SetColor("_Color", {0.0F, 0.46F, 1.0F, 1.0F});
        return nebula;
    }();
    return material;
}

void Sky::Draw(Batcher& batcher, const CameraView& camera) {
    const Vector2 turn = TurnOf(camera);
    const Vector2 drift = Vector2(camera.position) * Parallax;
    const Vector2 tilesSeen = Vector2(camera.pixelSize.x / camera.pixelSize.y, 1) / TileSize;
    const Vector2 middle = glm::fract(turn + drift);

    batcher.BeginPass({.pixelSize = camera.pixelSize});
    batcher.Use(Material());
    batcher.AddQuad(Matrix4(1), {{-1, -1}, {1, 1}}, middle - tilesSeen / 2.0F, middle + tilesSeen / 2.0F,
                    {255, 255, 255, 255});
    DrawStars(batcher, turn, drift, tilesSeen);
}

} // namespace Com::Brenmoor
