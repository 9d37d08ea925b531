#pragma once

#include "developer/PhysicsShapeView.h"
#include "model/shapes/PhysicsShapeDef.h"

namespace Com::Brenmoor::Talvane::Developer {

/// Measures, every frame, how long ray casts and contact tests against a few shapes take.
class BattleTest final : public Component {
public:
    std::vector<Ref<PhysicsShapeView>> shapes;
    Ref<PhysicsShapeView> testRect;
    /// The ends of the ray.
    Ref<SceneObject> origin;
    Ref<SceneObject> target;

    bool useRaycastAABB = true;
    /// With a single round, the ray's hits are drawn.
    int loops = 1;

    int RaycastMS = 0;
    int RectMS = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    PhysicsShapeView& CreateView(std::string name, const PhysicsShapeDef& definition) const;
    int Measure(const std::function<void(const PhysicsShape&)>& test) const;
};

} // namespace Com::Brenmoor::Talvane::Developer
