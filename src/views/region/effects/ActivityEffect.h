#pragma once

#include "engine/scene/Resources.h"
#include "views/region/RegionEntityVisual.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

/// What the effects on an entity's visual share. Each names its template as `ResourceName`, and says by `IsRequired`
/// whether a visual needs it; the visual creates and destroys it accordingly.
template <class Effect>
struct ActivityEffect {
    static Ref<Effect> Create(SceneObject& parent) {
        return Resources::Instantiate<Effect>(Effect::ResourceName, &parent);
    }
};

/// An effect that shows one of the entity's animations.
template <class Effect, RegionEntityAnimationType Animation>
struct AnimationEffect : ActivityEffect<Effect> {
    static bool IsRequired(const RegionEntityVisual& visual) {
        const auto& current = visual.Entity->AnimationComponent;
        return current && current->animation == Animation;
    }
};

/// An effect that reaches from its visual to another. It keeps its target's id for life, and rests while no visual has
/// that id.
class AimedEffect : public Component {
public:
    void Set(RegionView& view, RegionEntityVisual& visual, int target);

protected:
    Vector3 Source() const { return parent->Object().Position(); }
    /// Where the line from the source meets the target's hull.
    std::optional<Vector3> Aim() const;

    Ref<RegionView> world;

private:
    Ref<RegionEntityVisual> parent;
    int targetId = -1;
};

void RegisterActivityEffects();

} // namespace Com::Brenmoor::Talvane::Regions::Entities
