/*
 * Draws sparks as quads, working out each one anew from the burst's seed and age. Draw turns the
 * object's transform into a Stage, skips sprays that are not showing and gives each spark its own
 * dice; DrawSpark rolls and places it, and AddSpark hands the quad to the batcher. Since no spark
 * is stored, the rolls must come in the same order in each frame, or sparks would jump. Enabling
 * restarts the age, and a burst that has run out disables itself.
 */
#include "battle/effects/looks/Burst.h"

#include "base/Random.h"
#include "engine/render/Batcher.h"
#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float FullTurn = 2 * Pi;
/// The share of its life in which a hot spark cools.
constexpr float CoolingTime = 0.3F;
constexpr float SlowestSpark = 0.3F;
constexpr float ShortestLife = 0.65F;
/// Sparks are drawn this much nearer to the camera, so that the hull they come from does not hide them.
constexpr float Lift = 4;

/// Where a burst is, for one frame.
struct Stage {
    Batcher& batcher;
    Vector3 origin;
    float heading;
    float scale;
};

Vector3 Towards(float angle) {
    return {std::cos(angle), std::sin(angle), 0};
}

void AddSpark(Batcher& batcher, SparkShape shape, const Vector3& centre, const Vector3& along, const Vector3& across,
              const Color& tint) {
    const Rect cell = SparkSheet::CellOf(shape);
    const Color32 color = Color32::From(tint);
    batcher.AddQuad({{{centre - along - across, cell.min, color},
                      {centre - along + across, {cell.min.x, cell.max.y}, color},
                      {centre + along + across, cell.max, color},
                      {centre + along - across, {cell.max.x, cell.min.y}, color}}});
}

Color TintOf(const Spray& spray, float life) {
    const Color own = Color::FromRgb(spray.color);
    const Color color = spray.hot ? Lerp(Color::White(), own, life / CoolingTime) : own;
    // What comes round again must also come in softly.
    const float fade = spray.loop ? std::min(life * 8, 1 - life) : (1 - life) * (1 - life * life);
    // Halfway through, a spark that plays once is at 0.5 * 0.75 = 0.375 of its opacity. One
    // without a life stays at life 0 and keeps its opacity in full.
    return color.WithAlpha(spray.opacity * fade);
}

/// `time` counts lives, or seconds for a spray that has no life.
void DrawSpark(const Stage& stage, const Spray& spray, float time, Random& dice) {
    const bool isCrowd = spray.count > 1;
    // Sparks of a crowd die at different times: with an endurance of 0.8, one is gone at 80% of
    // the spray's life. In a loop this would leave gaps before each rebirth.
    const float endurance = isCrowd && !spray.loop ? dice.Range(ShortestLife, 1.0F) : 1;
    const float life = spray.life > 0 ? time / endurance : 0;
    if (life >= 1) {
        return;
    }
    const float eased = spray.loop ? life : 1 - (1 - life) * (1 - life) * (1 - life);
    const float stray = dice.Range(-spray.cone, spray.cone) * RadiansPerDegree;
    const Vector3 direction = Towards(stage.heading + stray + (spray.backwards ? Pi : 0));
    const float vigour = isCrowd ? dice.Range(SlowestSpark, 1.0F) : 1;
    // With a reach of -7 the fastest spark starts 7 away and comes in to 0, as `eased` runs from 0
    // to 1.
    const float distance = spray.reach * vigour * (spray.reach < 0 ? eased - 1 : eased);
    const Vector3 centre = stage.origin + (Towards(stage.heading) * spray.offset + direction * distance) * stage.scale;

    const CameraView& view = stage.batcher.View();
    const Vector3 right = spray.flat ? Vector3(1, 0, 0) : view.right;
    const Vector3 up = spray.flat ? Vector3(0, 1, 0) : view.up;
    const bool isAimed = spray.stretch != 1 || spray.cone == 0;
    const Vector2 front = isAimed ? Normalized(Vector2(glm::dot(direction, right), glm::dot(direction, up)))
                                  : Vector2(Towards((dice.Value() + spray.spin * time) * FullTurn));
    const float half = Lerp(spray.size.x, spray.size.y, eased) * stage.scale / 2;
    AddSpark(stage.batcher, spray.shape, centre, (right * front.x + up * front.y) * half * spray.stretch,
             (up * front.x - right * front.y) * half, TintOf(spray, life));
}

} // namespace

Burst::Burst(SpraysPtr sprays, const Vector3& axis)
    : sprays(std::move(sprays)), axis(axis), seed(Random::Default().Next()) {
    SetMaterial(SparkSheet::Material());
    SetSortingOrder(Order);
    for (const Spray& spray : *this->sprays) {
        const bool lasts = spray.loop || spray.life <= 0;
        // Infinity survives the later max, so one lasting spray keeps the whole burst alive.
        lifetime = lasts ? std::numeric_limits<float>::infinity() : std::max(lifetime, spray.delay + spray.life);
    }
}

Bounds Burst::LocalBounds() const {
    float width = 0;
    for (const Spray& spray : *sprays) {
        const float largest = std::max(spray.size.x, spray.size.y) * spray.stretch;
        // Reach and offset count twice, because a spark may lie that far to either side of the
        // centre.
        width = std::max(width, largest + 2 * (std::abs(spray.reach) + std::abs(spray.offset)));
    }
    return Bounds::FromCenter(Vector3(0), Vector3(width));
}

void Burst::OnEnable() {
    Renderer::OnEnable();
    age = 0;
}

void Burst::OnUpdate() {
    age += Time::Delta();
    if (age >= lifetime) {
        SetEnabled(false);
    }
}

void Burst::Draw(Batcher& batcher) {
    const Matrix4& toWorld = Object().WorldMatrix();
    // The w of 0 leaves out the object's position, and the length of what remains is its scale
    // along the axis.
    const Vector3 forward(toWorld * Vector4(axis, 0));
    const Vector3 origin = MoveTowards(Object().Position(), batcher.View().position, Lift);
    const Stage stage{batcher, origin, std::atan2(forward.y, forward.x), glm::length(forward)};
    Random seeds(seed);
    for (const Spray& spray : *sprays) {
        // Drawn before the spray can be skipped, so that the sprays after it keep their seeds
        // while this one waits or has ended.
        const std::uint64_t spraySeed = seeds.Next();
        const float time = (age - spray.delay) / (spray.life > 0 ? spray.life : 1);
        if (time < 0 || (time >= 1 && spray.life > 0 && !spray.loop)) {
            continue;
        }
        for (int spark = 0; spark < spray.count; ++spark) {
            // Spaces the sparks of a loop evenly over one life: with four at time 0.5, the turns
            // are 0.5, 0.75, 1 and 1.25.
            const float turn = spray.loop ? time + Ratio(spark, spray.count) : 0;
            const int round = FloorToInt(turn);
            // A new round changes the seed, so a spark that is born again gets fresh rolls, while
            // within one life they stay the same.
            Random dice(spraySeed + static_cast<std::uint64_t>(round * spray.count + spark));
            DrawSpark(stage, spray, spray.loop ? turn - static_cast<float>(round) : time, dice);
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
