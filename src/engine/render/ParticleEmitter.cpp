/*
 * Simulates camera-facing particles and draws them as quads. Each late update first moves and ages
 * the living ones, then emits those that are due. Particles are kept in world space or in the
 * object's space, as the settings say: Emit places them in that space, and ToWorld leads from it
 * to the world for drawing and bounds. Play restarts the clock that EmitDue advances, and enabling
 * the emitter calls it.
 */
#include "engine/render/ParticleEmitter.h"

#include "base/Numbers.h"
#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"
#include "engine/render/Glow.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Com::Brenmoor {

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

std::minstd_rand::result_type NextSeed() {
    // The generator starts from its default seed, so emitters differ from each other but get the
    // same seeds on every run if they are created in the same order.
    static std::mt19937 seeds;
    return seeds();
}

float ScaleOf(const Matrix4& transform) {
    // The length of the x axis stands for the whole scale, so an unevenly scaled object sizes its
    // particles by x.
    return glm::length(Vector3(transform[0]));
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : settings(std::move(settings)), dice(NextSeed()) {
    SetMaterial(Glow::Dot());
}

void ParticleEmitter::Play() {
    emitting = true;
    hasBurst = false;
    // Negative while the delay runs; emission starts at 0. Particles that are already out live on.
    playTime = -settings.delay;
    owed = 0;
}

void ParticleEmitter::Emit(int count) {
    const Matrix4 placement = settings.worldSpace ? Object().WorldMatrix() : Matrix4(1);
    // The room left is worked out once, before any are added. A full emitter gives 0 or less and
    // adds nothing.
    for (count = std::min(count, settings.maxParticles - LiveCount()); count > 0; --count) {
        const Vector3 direction = PickDirection();
        // The square root spreads particles evenly over a disc: a pick of 0.25 gives half the
        // radius, which encloses a quarter of the area. The final 0 lets the velocity turn and
        // scale with the object but not shift with its position. The lifetime is kept above 0
        // because ages are divided by it.
        particles.push_back({
            .position = Vector3(placement * Vector4(direction * settings.radius * std::sqrt(Pick({0, 1})), 1)),
            .velocity = Vector3(placement * Vector4(direction * Pick(settings.speed), 0)),
            .size = Pick(settings.size) * ScaleOf(placement),
            .angle = Pick({0, FullTurn}),
            .spin = glm::radians(Pick(settings.spin)),
            .age = 0,
            .lifetime = std::max(Pick(settings.lifetime), std::numeric_limits<float>::min()),
        });
    }
}

Bounds ParticleEmitter::LocalBounds() const {
    return BoundsIn(settings.worldSpace ? glm::inverse(Object().WorldMatrix()) : Matrix4(1));
}

Bounds ParticleEmitter::WorldBounds() const {
    // Boxes the particles directly in the world, which is tighter than turning a local box.
    return particles.empty() ? Renderer::WorldBounds() : BoundsIn(ToWorld());
}

void ParticleEmitter::Draw(Batcher& batcher) {
    const CameraView& view = batcher.View();
    const Matrix4 toWorld = ToWorld();
    const float scale = ScaleOf(toWorld);
    for (const Particle& particle : particles) {
        // Stays below 1, because Move removes particles that have reached their lifetime.
        const float life = particle.age / particle.lifetime;
        const float halfSize = particle.size * settings.sizeOverLife.Evaluate(life) * scale / 2;
        const Vector3 travel(toWorld * Vector4(particle.velocity * settings.stretch, 0));
        // The part of the stretched motion that the camera sees from the side. Without any, the
        // quad is turned by the particle's own angle.
        const Vector2 streak(glm::dot(travel, view.right), glm::dot(travel, view.up));
        const float streakLength = glm::length(streak);
        const Vector2 heading =
            streakLength > 0 ? streak / streakLength : Vector2(std::cos(particle.angle), std::sin(particle.angle));

        const Vector3 centre(toWorld * Vector4(particle.position, 1));
        // The streak lengthens the quad at both ends: a half size of 1 and a streak of 4 reach 3
        // each way, 6 long and 2 wide.
        const Vector3 along = (view.right * heading.x + view.up * heading.y) * (halfSize + streakLength / 2);
        const Vector3 across = (view.up * heading.x - view.right * heading.y) * halfSize;
        Color tint = Lerp(settings.startColor, settings.endColor, life);
        tint.a *= settings.alphaOverLife.Evaluate(life);
        const Color32 color = Color32::From(tint);
        batcher.AddQuad({{{centre - along - across, {0, 0}, color},
                          {centre - along + across, {0, 1}, color},
                          {centre + along + across, {1, 1}, color},
                          {centre + along - across, {1, 0}, color}}});
    }
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    Stop();
    // Enabling again thus starts from an empty emitter.
    particles.clear();
}

void ParticleEmitter::OnLateUpdate() {
    // Moving first lets new particles be drawn where they were born, at age 0.
    Move(Time::Delta());
    if (emitting) {
        EmitDue(Time::Delta());
    }
}

void ParticleEmitter::Move(float seconds) {
    // Exponential decay slows particles equally at any frame rate: two steps of half the time
    // multiply to the same factor as one.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.position += particle.velocity * seconds;
        particle.velocity *= keptSpeed;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitDue(float seconds) {
    const float from = std::max(playTime, 0.0F);
    playTime += seconds;
    if (playTime < 0) {
        return;
    }
    // Once for each Play, in the first step that gets past the delay.
    if (!std::exchange(hasBurst, true)) {
        Emit(settings.burst);
    }
    const bool ended = settings.duration > 0 && playTime >= settings.duration;
    // Counts only the time within the delay and the duration. A step of 1 s from -0.25 counts 0.75
    // s, which at a rate of 10 owes 7.5: 7 are emitted and 0.5 is carried over.
    owed += settings.rate * (ended ? settings.duration - from : std::min(seconds, playTime));
    Emit(SaturatingCast<int>(owed));
    // Drops the whole part even if the limit kept some from being emitted, so no backlog bursts
    // out later.
    owed -= std::floor(owed);
    emitting = !ended;
}

float ParticleEmitter::Pick(ParticleSettings::Range range) {
    return glm::mix(range.min, range.max, std::uniform_real_distribution<float>()(dice));
}

Vector3 ParticleEmitter::PickDirection() {
    const bool cone = settings.shape == EmitterShape::Cone;
    // The lowest height on the unit sphere that is still in the cone: 0.5 for 60 degrees, measured
    // from the axis to the side.
    const float lowest = cone ? std::cos(glm::radians(settings.coneDegrees)) : -1;
    // Evenly spread heights give directions that are evenly spread over the sphere.
    const float height = settings.shape == EmitterShape::Circle ? 0 : Pick({lowest, 1});
    const float angle = Pick({0, FullTurn});
    // The clamp keeps rounding from putting a negative number under the root.
    const Vector3 direction(Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(std::max(1 - height * height, 0.0F)),
                            height);
    // The cone was built around +z and is turned here to the direction in the settings.
    return cone ? Quaternion(Vector3(0, 0, 1), Normalized(settings.direction)) * direction : direction;
}

Matrix4 ParticleEmitter::ToWorld() const {
    return settings.worldSpace ? Matrix4(1) : Object().WorldMatrix();
}

Bounds ParticleEmitter::BoundsIn(const Matrix4& transform) const {
    std::vector<Vector3> points;
    for (const Particle& particle : particles) {
        const Vector3 centre(transform * Vector4(particle.position, 1));
        const float size = particle.size * settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
        const Vector3 reach(size * ScaleOf(transform) / 2);
        points.insert(points.end(), {centre - reach, centre + reach});
    }
    return BoundsAround(points);
}

} // namespace Com::Brenmoor
