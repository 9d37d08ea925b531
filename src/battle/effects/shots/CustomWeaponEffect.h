#pragma once

#include "battle/effects/EffectTargets.h"
#include "battle/effects/ParticalEffect.h"
#include "engine/render/LineRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A shot that draws itself in a way of its own. Its progress follows the battle clock, so that it freezes with a
/// replay; its decorative motion follows real time.
class CustomWeaponEffect : public Component {
public:
    /// Lays a line of 2 or 4 points. The inner two of four lie at most a unit from the ends.
    static void PositionLine(LineRenderer& line, const Vector3& start, const Vector3& end);
    /// Lays a travelling wave from the line's own origin to `end`, which lies along its x axis.
    static void WobbleLine(LineRenderer& line, const Vector3& end, float speed, float amplitude);

    /// Fires the shot and places it at once.
    void Effect(Shot fired);

    SoundPtr fireSound;
    /// A repair does not make shields ripple.
    bool isHostile = true;

protected:
    /// What lingers after the impact fades over this many battle seconds.
    static constexpr float FadeSeconds = 1;

    void OnUpdate() final;
    virtual void OnFire() {}
    /// Every frame, after the impact has been signalled if it was due.
    virtual void Animate() = 0;
    /// Once, in the first frame at or after the end time.
    virtual void OnHit() {}

    float Progress() const;
    float ProgressFromStart(float seconds) const;
    float ProgressFromEnd(float seconds) const;
    float GetDuration() const { return shot.endTime - shot.startTime; }

    /// Moves the object to the start with its x axis towards the end, and gives the end.
    Vector3 Follow();
    static void Scroll(LineRenderer& line);
    void PlayAtEnd(const ParticalEffectPtr& effect);
    /// How much of a lingering beam is left, from 1 to 0. The shot is removed once nothing is.
    float FadeAfterImpact();
    void Remove();

    Shot shot;

private:
    bool hasEnded = false;
};

} // namespace Com::Brenmoor::Talvane::Battles
