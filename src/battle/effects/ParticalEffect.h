#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class SoundProvider;
}

namespace Com::Brenmoor::Talvane::Battles {

using SoundPtr = Shared<const SoundProvider>;

/// Plays a sound, if there is one, on the effects mixer. It falls silent when `parent` is cleared or hidden.
void PlayOnce(const SoundPtr& sound, SceneObject* parent, const Vector3& position);

/// Something that happens at one place and then clears itself away: a muzzle flash, an impact, a death.
class ParticalEffect {
public:
    virtual ~ParticalEffect() = default;

    virtual void Effect(SceneObject* parent, const Vector3& position, float duration) const = 0;
};

using ParticalEffectPtr = std::shared_ptr<const ParticalEffect>;

/// An object and a sound, either of which may be absent.
class ExplosionEffect final : public ParticalEffect {
public:
    ExplosionEffect(ObjectBuilder source, SoundPtr sound) : source(std::move(source)), sound(std::move(sound)) {}

    void Effect(SceneObject* parent, const Vector3& position, float duration) const override;

private:
    ObjectBuilder source;
    SoundPtr sound;
};

} // namespace Com::Brenmoor::Talvane::Battles
