#pragma once

#include "engine/render/Curve.h"
#include "engine/render/Renderer.h"

#include <random>
#include <vector>

namespace Com::Brenmoor {

/// Which way particles leave their emitter.
enum class EmitterShape {
    Sphere,
    /// Outwards in the object's x-y plane.
    Circle,
    /// Around the settings' `direction`.
    Cone,
};

/// Describes a particle effect. Times are in game seconds, and lengths follow the object's scale.
struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min;
        float max;
    };

    /// Particles made at once when playing begins, and then in every second.
    int burst = 0;
    float rate = 0;
    /// How long the rate holds; for ever if it is 0.
    float duration = 0;
    float delay = 0;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Sphere;
    /// Particles are born up to this far from the object.
    float radius = 0;
    Vector3 direction{0, 0, 1};
    float coneDegrees = 15;
    /// Whether particles stay behind when the object moves.
    bool worldSpace = true;

    Range lifetime{1, 1};
    Range speed{1, 1};
    Range size{1, 1};
    /// Degrees a second.
    Range spin{0, 0};
    /// How quickly particles slow down: after 1 / drag seconds about a third of the speed is left.
    float drag = 0;
    /// Draws each particle as a streak, longer by the way it goes in this time.
    float stretch = 0;

    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    /// Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = {{0, 1}, {1, 0}};
};

/// Makes, moves and draws small pictures that face the camera: glowing dots, unless it is given another material.
/// It starts afresh whenever it is enabled.
class ParticleEmitter : public Renderer {
public:
    explicit ParticleEmitter(ParticleSettings settings = {});

    ParticleSettings& Settings() { return settings; }

    void Play();
    /// Makes no more particles. Those alive finish their lives.
    void Stop() { emitting = false; }
    bool IsEmitting() const { return emitting; }

    void Emit(int count);
    int LiveCount() const { return static_cast<int>(particles.size()); }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    void Move(float seconds);
    void EmitDue(float seconds);
    float Pick(ParticleSettings::Range range);
    Vector3 PickDirection();
    /// From the space that the particles live in.
    Matrix4 ToWorld() const;
    /// The box around the particles as `transform` places them.
    Bounds BoundsIn(const Matrix4& transform) const;

    ParticleSettings settings;
    std::vector<Particle> particles;
    /// Effects have their own dice, so that they do not disturb the game's.
    std::minstd_rand dice;
    bool emitting = false;
    bool hasBurst = false;
    float playTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
};

} // namespace Com::Brenmoor
