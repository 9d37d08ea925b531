#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The disc that marks an entity in the tactical view. It eases towards its radius and colour, even in a pause.
class EntityVisualTactialCircle : public Component {
public:
    /// A new, invisible circle under `parent`.
    static EntityVisualTactialCircle& Create(SceneObject& parent);

    void Set(float radius, Color newColor) {
        circleRadius = radius;
        color = newColor;
    }

    float circleRadius = 1;
    Color color = Color::Clear();

protected:
    void OnUpdate() override;

private:
    Ref<SpriteRenderer> sprite;
};

} // namespace Com::Brenmoor::Talvane::Battles
