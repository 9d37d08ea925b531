#pragma once

#include "engine/render/LineRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The way of a javelin through its target: a fading line, and two explosions along it.
class JavalinPenetrationEffect final : public Component {
public:
    Ref<LineRenderer> line;
    /// These two start inactive.
    Ref<SceneObject> explosion;
    Ref<SceneObject> explosionB;
    float explosionDelay = 0.2F;
    float explosionBDelay = 0.4F;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetOffWhenDue(Ref<SceneObject>& charge, float delay) const;

    float life = 0;
};

} // namespace Com::Brenmoor::Talvane::Battles
