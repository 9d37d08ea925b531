#pragma once

#include "battle/effects/EffectTargets.h"
#include "battle/effects/ParticalEffect.h"

namespace Com::Brenmoor::Talvane::Battles {

/// Puts the objects of one kind of shot into the scene. They run on battle time and remove themselves.
class WeaponEffectFactory {
public:
    virtual ~WeaponEffectFactory() = default;

    void Effect(SceneObject& parent, TargetPtr start, TargetPtr end, float startTime, float endTime) const {
        Fire(parent, {std::move(start), std::move(end), startTime, endTime});
    }

private:
    virtual void Fire(SceneObject& parent, const Shot& shot) const = 0;
};

using WeaponEffectFactoryPtr = std::shared_ptr<const WeaponEffectFactory>;

class BeamEffectFactory final : public WeaponEffectFactory {
public:
    /// `effect` builds a `BeamEffect`.
    explicit BeamEffectFactory(ObjectBuilder effect) : effect(std::move(effect)) {}

private:
    void Fire(SceneObject& parent, const Shot& shot) const override;

    ObjectBuilder effect;
};

/// A flash at the muzzle, something that crosses over, and an impact. Each may be absent.
class PointEffectFactory final : public WeaponEffectFactory {
public:
    struct Pieces {
        /// Builds a `PointEffect`.
        ObjectBuilder projectile;
        ParticalEffectPtr fireEffect;
        ParticalEffectPtr hitEffect;
        SoundPtr fireSound;
        /// A repair does not make shields ripple.
        bool isHostile = true;
    };

    explicit PointEffectFactory(Pieces pieces) : pieces(std::move(pieces)) {}

private:
    void Fire(SceneObject& parent, const Shot& shot) const override;

    Pieces pieces;
};

class CustomWeaponEffectFactory final : public WeaponEffectFactory {
public:
    /// `effect` builds a `CustomWeaponEffect`.
    explicit CustomWeaponEffectFactory(ObjectBuilder effect) : effect(std::move(effect)) {}

private:
    void Fire(SceneObject& parent, const Shot& shot) const override;

    ObjectBuilder effect;
};

} // namespace Com::Brenmoor::Talvane::Battles
