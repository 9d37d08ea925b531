#pragma once

#include "battle/effects/looks/SparkSheet.h"
#include "engine/render/Renderer.h"

namespace Com::Brenmoor::Talvane::Battles {

/// One layer of a burst: like sparks that appear together, fly outwards and fade. Times are game seconds.
struct Spray {
    SparkShape shape = SparkShape::Glow;
    std::uint32_t color = 0xFFFFFF;
    /// The width at birth and at death.
    Vector2 size{1, 1};
    /// Without one, the sparks stay as they are born.
    float life = 0;
    int count = 1;
    /// How far the fastest gets. With a negative reach they come in from that far.
    float reach = 0;
    /// How many degrees they stray from the burst's axis.
    float cone = 180;
    /// Length over width. A stretched spark points the way it goes; any other lies at a random angle.
    float stretch = 1;
    /// Where along the axis they start.
    float offset = 0;
    float delay = 0;
    float opacity = 1;
    /// Turns in a life, or in a second without one.
    float spin = 0;
    /// Starts white-hot and cools to its colour.
    bool hot = false;
    /// Lies in the plane of the battle instead of facing the camera.
    bool flat = false;
    bool backwards = false;
    /// Each spark is born again when it dies, and they take turns.
    bool loop = false;
};

using Sprays = std::vector<Spray>;
using SpraysPtr = std::shared_ptr<const Sprays>;

/// Draws sprays at its object. Every spark is a function of the burst's age and seed, so there are no particles to
/// store, move or recycle, and all bursts of a kind share one recipe.
class Burst final : public Renderer {
public:
    static constexpr Vector3 AlongX{1, 0, 0};
    static constexpr Vector3 AlongZ{0, 0, 1};
    /// Over all trails and beams.
    static constexpr std::int16_t Order = 100;

    explicit Burst(SpraysPtr sprays, const Vector3& axis = AlongZ);

    Bounds LocalBounds() const override;
    void Draw(Batcher& batcher) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    SpraysPtr sprays;
    Vector3 axis;
    std::uint64_t seed;
    float age = 0;
    float lifetime = 0;
};

} // namespace Com::Brenmoor::Talvane::Battles
