#pragma once

#include "battle/effects/EffectTargets.h"

namespace Com::Brenmoor::Talvane::Battles {

/// What is seen of one shot between its two ends. It starts itself in its first frame and removes itself when done.
class PointEffect : public Component {
public:
    void Aim(Shot aimed);
    float Progress() const;

    /// Battle seconds that it lasts beyond the impact.
    float extraTime = 0;

protected:
    void DestroyWhenDone();

    Shot shot;
};

/// Flies straight from the start to the end, with its z axis forward.
class Projectile final : public PointEffect {
protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Flies from where it was launched to wherever the end is, with its z axis forward.
class Missle final : public PointEffect {
public:
    bool archInFlight = true;
    bool erraticFlight = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    Vector3 PosAtTime(float time, const Vector3& end) const;

    Vector3 origin{0};
    float swayPhase = 0;
};

} // namespace Com::Brenmoor::Talvane::Battles
